/*
 * Turns a page frame into lines of text and back. Export writes the keys that readLine knows, each
 * line ended by CR, which is where the reading constructor splits. Both ways in pass the origin
 * through PageOrigin::inRange.
 */
#include "core/ClassPage.h"

#include "core/KeyValueLine.h"
#include "core/PageOrigin.h"
#include "platform/SafeMath.h"
#include "platform/TextTools.h"

#include <QStringList>

namespace {

int32_t toMicrometres(const QString& value)
{
    return SafeMath::truncateToInt32(TextTools::leadingNumber(value));
}

} // namespace

ClassPage::ClassPage(const QString& text)
{
    for (const QString& line : text.split(u'\r'))
        readLine(line);
}

// An origin of -1 leaves the field at its initial 0. Sizes of 210000 and 297000 with no name give
// "210x297".
ClassPage::ClassPage(
    int32_t sizeH, int32_t sizeV, int32_t origineX, int32_t origineY, bool landscape, const QString& name)
    : SizeH(sizeH)
    , SizeV(sizeV)
    , Name(name)
    , Orientation_Paysage(landscape)
{
    if (origineX != -1)
        OrigineX = PageOrigin::inRange(origineX);
    if (origineY != -1)
        OrigineY = PageOrigin::inRange(origineY);
    if (Name.isEmpty())
        Name = TextTools::numberToText(sizeH / 1000.0) + u'x' + TextTools::numberToText(sizeV / 1000.0);
}

// A key that comes twice keeps its last value, and a missing one leaves the field's initial value.
void ClassPage::readLine(const QString& line)
{
    const std::optional<KeyValueLine> entry = KeyValueLine::read(line);
    if (!entry)
        return;
    const QString& key = entry->key;
    const QString& value = entry->value;
    if (TextTools::equalsIgnoreCase(key, QStringLiteral("name")))
        Name = value;
    else if (TextTools::equalsIgnoreCase(key, QStringLiteral("size H")))
        SizeH = toMicrometres(value);
    else if (TextTools::equalsIgnoreCase(key, QStringLiteral("size V")))
        SizeV = toMicrometres(value);
    else if (TextTools::equalsIgnoreCase(key, QStringLiteral("origin X")))
        OrigineX = PageOrigin::inRange(toMicrometres(value));
    else if (TextTools::equalsIgnoreCase(key, QStringLiteral("origin Y")))
        OrigineY = PageOrigin::inRange(toMicrometres(value));
}

// The orientation and the margins are not written, so a page read back has the initial ones.
QString ClassPage::Export() const
{
    return QStringLiteral("New page\r") + QStringLiteral("name : ") + Name + u'\r' + QStringLiteral("size H : ")
        + QString::number(SizeH) + u'\r' + QStringLiteral("size V : ") + QString::number(SizeV) + u'\r'
        + QStringLiteral("origin X : ") + QString::number(OrigineX) + u'\r' + QStringLiteral("origin Y : ")
        + QString::number(OrigineY) + u'\r';
}

// The constructor it hands over to knows no margins, so they are copied here.
ClassPage::ClassPage(const ClassPage& source)
    : ClassPage(source.SizeH, source.SizeV, source.OrigineX, source.OrigineY, source.Orientation_Paysage, source.Name)
{
    MargeRightLeft = source.MargeRightLeft;
    MargeUp = source.MargeUp;
    MargeDown = source.MargeDown;
}
