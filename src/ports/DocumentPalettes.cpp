#include "ports/DocumentPalettes.h"

namespace {
DocumentPalettes* installed = nullptr;
}

DocumentPalettes* DocumentPalettes::current()
{
    return installed;
}

void DocumentPalettes::install(DocumentPalettes* palettes)
{
    installed = palettes;
}
