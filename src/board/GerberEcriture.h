#pragma once

#include <QString>
#include <cstdint>

class ZeSuperObjet;

// The pieces every board object's Gerber statements share.
namespace GerberEcriture {

// Layer value of the hole pass.
constexpr int32_t PasseTrous = -1;

// "*" and "%" would end a comment or a statement early.
QString Nettoyer(const QString& text);
// Whole micrometres with at least six digits, a minus sign before negatives.
QString Coordonnee(int64_t micrometres);
QString Coordonnee(double micrometres);
// A document point, Y measured up from the lower edge of the board page, and
// its operation ("D01*", "D02*", "D03*").
QString Point(const ZeSuperObjet& object, int32_t x, int32_t y, const QString& operation);
// The board page height the Y axis is turned about.
int32_t HauteurPage(const ZeSuperObjet& object);
// Carriage return, "G04 ", the object's translated word and the ending.
QString Commentaire(const ZeSuperObjet& object, const QString& word, const QString& ending);
// True when an object on the given layer writes in the body of layer.
bool EcritSurCouche(const ZeSuperObjet& object, int32_t layer);

} // namespace GerberEcriture
