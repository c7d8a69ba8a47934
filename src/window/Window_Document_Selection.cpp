// Between the views and the document: selection, snapping, the numbered
// text series and the pointer shape.

#include "window/Window_Document.h"

#include "document/Class_Document.h"
#include "objects/ZeSuperPoignee.h"
#include "platform/Keyboard.h"
#include "window/CursorSink.h"
#include "window/tools/ActionClass.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

const QString SuffixeSerie = QStringLiteral("#++");

// The whole number a series text starts with (a fraction is cut off), 0
// when none, within 64 bits.
int64_t numeroSerie(const QString& text)
{
    static const QRegularExpression entier(QStringLiteral("^\\s*([-+]?)([0-9]+)"));
    const QRegularExpressionMatch match = entier.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const qulonglong magnitude = match.captured(2).toULongLong(&ok);
    constexpr auto plusGrand = static_cast<qulonglong>(std::numeric_limits<int64_t>::max());
    const auto n = static_cast<int64_t>(ok ? std::min(magnitude, plusGrand) : plusGrand);
    return match.captured(1) == u'-' ? -n : n;
}

} // namespace

bool Window_Document::Selection_Cliquer(bool side)
{
    return MyDocument != nullptr && MyDocument->Selection_Cliquer(SourisX2, SourisY2, side);
}

void Window_Document::Selection_Translater(int32_t dx, int32_t dy, bool side)
{
    if (MyDocument == nullptr)
        return;
    if (Drag_EnCours)
        MyDocument->Selection_Translater(dx, dy, side);
    else if (Deform_EnCours && Poignee_Tempo != nullptr && Poignee_Tempo->Type == ZeSuperPoignee::TypePoint)
        MyDocument->Selection_TranslaterPoint(Poignee_Tempo->Segment, dx, dy, Keyboard::shiftKeyDown(), side);
    else if (Deform_EnCours && Poignee_Tempo != nullptr && Poignee_Tempo->Type == ZeSuperPoignee::TypeSegment)
        MyDocument->Selection_TranslaterSegment(Poignee_Tempo->Segment, dx, dy, side);
}

void Window_Document::Selectionner_Zone(bool side)
{
    if (MyDocument != nullptr)
        MyDocument->Selectionner_Zone(SourisDwnX, SourisX, SourisDwnY, SourisY, side);
}

bool Window_Document::Selectionner_XY(int32_t x, int32_t y, bool side)
{
    return MyDocument != nullptr && MyDocument->Selectionner_XY(x, y, side);
}

void Window_Document::Selection_Desselectionner()
{
    if (MyDocument != nullptr)
        MyDocument->Selection_Desselectionner();
}

bool Window_Document::Attirance_Detecter_Obj(int32_t& x, int32_t& y, bool side, int32_t radius)
{
    return MyDocument != nullptr && MyDocument->Attirance_Detecter_Obj(x, y, side, radius);
}

QString Window_Document::Action_Prep_TextAutoIncrement(const QString& text)
{
    ActionClass& tool = nouvelOutil();
    tool.Actions = { 1 };
    if (!text.endsWith(SuffixeSerie)) {
        tool.MouseCursor = CursorShape::Construire;
        NextText.clear();
        return text;
    }
    tool.Repeter = true;
    tool.MouseCursor = CursorShape::BlancPlus;
    const int64_t n = numeroSerie(text);
    const int64_t suivant = n < std::numeric_limits<int64_t>::max() ? n + 1 : n;
    NextText = QString::number(suivant) + SuffixeSerie;
    tool.TexteSerie = text;
    return QString::number(n);
}

// A numbered text still pending is rebuilt with its own number.
void Window_Document::Action_ChangeProperties()
{
    if (CurrentAction)
        Action_Preparer(999);
}

void Window_Document::Change_MouseCursor()
{
    if (Scroll_Main)
        CurseurActuel = CursorShape::Main;
    else if (CurrentAction && CurrentAction->MouseCursor != CursorShape::Aucun)
        CurseurActuel = CurrentAction->MouseCursor;
    else if (Keyboard::shiftKeyDown())
        CurseurActuel = CursorShape::Plus;
    else if (Keyboard::controlKeyDown())
        CurseurActuel = CursorShape::Menu;
    else
        CurseurActuel = CursorShape::Normal;
    if (Curseurs != nullptr)
        Curseurs->setCursor(CurseurActuel);
}
