/*
 * Supplies small group members whose state a test can read, and a helper that puts them into a
 * ZeEnsemble. The text and the junction node take their values from the named information sent to
 * them, while TestMember writes the calls it gets into a journal owned by the test. One journal
 * can serve several members and their clones, so it shows the order in which a group reaches them.
 */
#pragma once

// Member kinds for the group tests: texts and junction nodes behave as the
// schematic and board kinds will for what a group relies on.

#include "TestKinds.h"

#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "platform/TextTools.h"

// A text on one point: it shows the value of the field named like its text.
class TexteTest : public ZeObjt_MonoPt {
public:
    // The text belongs to exactly one side, schematic or board. CalcMinMax comes last, once the
    // position is set.
    TexteTest(const QString& texte, int32_t x, int32_t y, ObjectDocument* document, bool schema)
        : ZeObjt_MonoPt(document)
        , Texte(texte)
    {
        X = x;
        Y = y;
        Schema = schema;
        Routage = !schema;
        CalcMinMax();
    }
    bool isText() const override { return true; }
    std::unique_ptr<ZeSuperObjet> Cloner() const override
    {
        // The value received in TexteAEcrire is not carried over: a clone shows its own Texte
        // until it is told a value again.
        auto copy = std::make_unique<TexteTest>(Texte, X, Y, MonDoc, Schema);
        copy->Couche_L = Couche_L;
        copy->Couche_R = Couche_R;
        return copy;
    }
    QString shown() const { return TexteAEcrire.isEmpty() ? Texte : TexteAEcrire; }

    QString Texte;
    QString TexteAEcrire;

protected:
    void Event_Set_Info_Event(const QString& name, const QString& value) override
    {
        // An empty name resets the text whatever the value. With Texte "Value", the pair "VALUE",
        // "10k" makes shown() return "10k"; an empty name then brings back "Value".
        if (name.isEmpty())
            TexteAEcrire.clear();
        else if (TextTools::equalsIgnoreCase(name, Texte))
            TexteAEcrire = value;
    }
    int32_t Event_ChercheTXT(const QString& text, bool inSchematic, bool inBoard, const QString& replacement) override
    {
        // A text answers for its own side alone.
        if (!(Schema ? inSchematic : inBoard))
            return 0;
        // Replacing needs the whole text to match, while counting accepts a part: searching "R1"
        // counts "R12" but doesn't rename it. An empty replacement means a search without
        // renaming.
        if (TextTools::equalsIgnoreCase(Texte, text) && !replacement.isEmpty())
            Texte = replacement;
        return TextTools::findIgnoreCase(Texte, text) >= 0 ? 1 : 0;
    }
};

// A schematic junction node: "#VRef" names its net; it enters the
// schematic connectivity list.
class JonctionTest : public ZeObjt_MonoPt {
public:
    JonctionTest(int32_t x, int32_t y, ObjectDocument* document)
        : ZeObjt_MonoPt(document)
    {
        X = x;
        Y = y;
        Schema = true;
        CalcMinMax();
    }
    bool isJunctionNode() const override { return true; }

    QString Nom_Potentiel;

protected:
    void Event_Set_Info_Event(const QString& name, const QString& value) override
    {
        // Matched exactly, case included, unlike the field names of a text.
        if (name == QStringLiteral("#VRef"))
            Nom_Potentiel = value;
    }
    // The list receives a bare pointer to this node, so the node must outlive the list's use of
    // it.
    void Event_Electric_extraireObjet_E() override { MonDoc->Electric_List_Objet_Schema.push_back(this); }
};

// A member that purges to nothing when told to, and logs the calls it gets.
class TestMember : public NoeudTest {
public:
    TestMember(int32_t x, int32_t y, ObjectDocument* document, bool schema, QStringList* journal = nullptr)
        : NoeudTest(x, y, document, schema)
        , journal(journal)
    {
    }
    bool Purger() override { return empty; }
    std::unique_ptr<ZeSuperObjet> Cloner() const override
    {
        // The clone writes to the same journal, but its empty flag starts false again.
        auto copy = std::make_unique<TestMember>(X, Y, MonDoc, Schema, journal);
        copy->Couche_L = Couche_L;
        copy->Couche_R = Couche_R;
        return copy;
    }
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override
    {
        // Noted before the move is passed on, with the arguments as received; the last number is 1
        // for the schematic and 0 otherwise.
        note(QStringLiteral("Zoomer %1 %2 %3 %4 %5").arg(kx).arg(ky).arg(cx).arg(cy).arg(int(side == View::Schematic)));
        NoeudTest::Zoomer(kx, ky, cx, cy, side);
    }
    void Tourner(int32_t cx, int32_t cy, int32_t angle, View side) override
    {
        note(QStringLiteral("Tourner %1 %2 %3 %4").arg(cx).arg(cy).arg(angle).arg(int(side == View::Schematic)));
        NoeudTest::Tourner(cx, cy, angle, side);
    }
    void Miroir(int32_t cx, int32_t cy, bool horizontal, View side) override
    {
        note(QStringLiteral("Miroir %1 %2 %3 %4")
                 .arg(cx)
                 .arg(cy)
                 .arg(int(horizontal))
                 .arg(int(side == View::Schematic)));
        NoeudTest::Miroir(cx, cy, horizontal, side);
    }
    void Changer_Document(ObjectDocument* document) override
    {
        note(QStringLiteral("Changer_Document"));
        NoeudTest::Changer_Document(document);
    }
    void Exporter_Gerber(QByteArray& text, int32_t layer) override
    {
        // Appended, so the text shows the members' order and the layer each was given: X 10 on
        // layer 3 adds "G13;".
        text += "G" + QByteArray::number(X + layer) + ';';
    }

    bool empty = false;

protected:
    void Event_Trace(const ViewState&, View side) override
    {
        note(QStringLiteral("Trace %1").arg(int(side == View::Schematic)));
    }
    // X tells the members apart in a shared journal: the member at 10 sent to sheet 2 notes
    // "Feuille 10 2". Like the other events here, it is noted without calling the base class.
    void Event_ChangeFeuille(int32_t sheet) override { note(QStringLiteral("Feuille %1 %2").arg(X).arg(sheet)); }
    void Event_Biseautage(int32_t step, int32_t x, int32_t y) override
    {
        note(QStringLiteral("Biseau %1 %2 %3 %4").arg(X).arg(step).arg(x).arg(y));
    }
    void Event_DecalerCouche(bool insert, int32_t layer, int32_t newLayer) override
    {
        note(QStringLiteral("Couche %1 %2 %3").arg(int(insert)).arg(layer).arg(newLayer));
    }
    void Event_ChangePropriete(int32_t code, int32_t value) override
    {
        note(QStringLiteral("Propriete %1 %2").arg(code).arg(value));
    }
    void Event_Potentiel_Change(int32_t oldNet, int32_t newNet) override
    {
        note(QStringLiteral("Potentiel %1 %2").arg(oldNet).arg(newNet));
    }

private:
    void note(const QString& line)
    {
        // Without a journal the member works the same and notes nothing.
        if (journal != nullptr)
            *journal << line;
    }
    // Not owned: the list has to outlive the member and its clones.
    QStringList* journal;
};

template <class Kind, class... Args> Kind& addMember(ZeEnsemble& group, Args&&... args)
{
    // The group owns the new member. The reference returned stays good while the group keeps it,
    // and the cast is sound because the last member was made as a Kind just above.
    group.SousObjets.push_back(std::make_unique<Kind>(std::forward<Args>(args)...));
    return static_cast<Kind&>(*group.SousObjets.back());
}
