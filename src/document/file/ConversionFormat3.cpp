/*
 * Multiplies a document's schematic objects and page frame in place; nothing here marks the
 * document as converted except its name, so a second call would scale it again.
 */
#include "document/file/ConversionFormat3.h"

#include "core/PageOrigin.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"
#include "platform/SafeMath.h"

namespace {

int32_t scaled(int32_t value)
{
    // A 64-bit product cannot overflow here: 5000000 * 500 exceeds int32_t and is saturated.
    return SafeMath::saturate(SafeMath::mul64(value, ConversionFormat3::Factor));
}

} // namespace

void ConversionFormat3::convert(Class_Document& document)
{
    constexpr int32_t perMille = Factor * 1000;
    for (const auto& object : document.Objets)
        object->Zoomer(perMille, perMille, 0, 0, View::Schematic);
    ClassPage& page = *document.PageL;
    page.SizeH = scaled(page.SizeH);
    page.SizeV = scaled(page.SizeV);
    page.OrigineX = PageOrigin::inRange(scaled(page.OrigineX));
    page.OrigineY = PageOrigin::inRange(scaled(page.OrigineY));
    document.NomDocument += QStringLiteral("_V4");
}
