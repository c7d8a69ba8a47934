#pragma once

#include <QPixmap>

// The pictures of the error window, drawn on first use and kept for the run.
const QPixmap& IconeStop();
const QPixmap& IconeAttention();
const QPixmap& IconeMessage();
