/*
 * Takes over as the installed sizes palette and turns each page or field write into one log line,
 * in call order. The destructor installs null, not an earlier palette, so lifetimes must not
 * overlap.
 */
#pragma once

#include "ports/SizesPalette.h"

#include <QStringList>

// Installed while it lives; logs what the pipette writes into the palette.
class RecordingSizesPalette : public SizesPalette {
public:
    RecordingSizesPalette() { SizesPalette::install(this); }
    ~RecordingSizesPalette() override { SizesPalette::install(nullptr); }
    RecordingSizesPalette(const RecordingSizesPalette&) = delete;
    RecordingSizesPalette& operator=(const RecordingSizesPalette&) = delete;
    void setPage(const QString& panel, int32_t page) override
    {
        log << QStringLiteral("%1 page %2").arg(panel).arg(page);
    }
    void setFieldText(const QString& field, int32_t index, const QString& text) override
    {
        // Index 2 of field W with text 10 logs "W(2) 10".
        log << QStringLiteral("%1(%2) %3").arg(field).arg(index).arg(text);
    }
    QStringList log;
};
