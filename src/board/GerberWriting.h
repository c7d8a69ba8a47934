#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

class GerberLayerLists;
class ZeSuperObjet;

// The pieces every board object's Gerber statements share. The statements
// are printable ASCII, appended as bytes to the layer being written.
namespace GerberWriting {

// Layer value of the hole pass.
constexpr int32_t PasseTrous = -1;
// The largest coordinate "%FSLAX43Y43*%" can hold: 9999.999 mm.
constexpr int64_t CoordonneeMax = 9999999;

// Text for a comment or a layer line: "*" and "%" would end it early, and
// control characters and anything beyond printable ASCII break readers; each
// such character becomes "_".
QByteArray Nettoyer(const QString& text);
// Whole micrometres with at least six digits, a minus sign before negatives,
// clamped to the file format; the first clamp of a run is reported with the
// object.
void Coordonnee(QByteArray& text, const ZeSuperObjet& object, int64_t micrometres);
void Coordonnee(QByteArray& text, const ZeSuperObjet& object, double micrometres);
// A document point, Y measured up from the lower edge of the board page, and
// its operation ("D01*", "D02*", "D03*").
void Point(QByteArray& text, const ZeSuperObjet& object, int32_t x, int32_t y, const char* operation);
// The same on a board page of the height given.
void Point(
    QByteArray& text, const ZeSuperObjet& object, int32_t pageHeight, int32_t x, int32_t y, const char* operation);
// The board page height the Y axis is turned about.
int32_t HauteurPage(const ZeSuperObjet& object);
// Carriage return, "G04 ", the object's translated word and the ending.
void Commentaire(QByteArray& text, const ZeSuperObjet& object, const QString& word, const char* ending);
// Appends bytes by growing the text and copying them in: lighter than
// QByteArray's general insertion, which the export's many short pieces pay
// for at every append.
void Ajouter(QByteArray& text, QByteArrayView bytes);
// True when an object on the given layer writes in the body of layer.
bool EcritSurCouche(const ZeSuperObjet& object, int32_t layer);
// Lists the object on the layers EcritSurCouche lets it write on.
void ClasserSurCouche(GerberLayerLists& lists, ZeSuperObjet& object);

} // namespace GerberWriting
