#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>

// The paper a document's first page setup proposes: one that holds the
// first frame printed, lying as the frame does.
namespace FramePaper {

// The sizes a PDF file is offered in, which takes any.
QList<QPageSize> standard();
// The default paper when it holds the frame (w x h µm, either way round),
// else the smallest paper offered that does, else the default paper.
QPageSize holding(QSize frame, const QPageSize& defaultPaper, const QList<QPageSize>& offered);
// Landscape for a frame wider than tall.
QPageLayout::Orientation orientation(QSize frame);

} // namespace FramePaper
