#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The rules of the application preferences window, without the window: which
// setting each control shows and how a change is stored. The settings are the
// globals of Variables; every control but the edit fields writes its setting
// at once, the edit fields when the window closes (fermer). The model keeps
// only the texts of those fields.
class PreferencesModel {
public:
    enum class Case {
        // "Display and colors"
        VoirRondVert,
        GrilleSchema,
        PointsSchema,
        GrilleRoutage,
        PointsRoutage,
        Liens,
        NomBus,
        NomIOBus,
        // "Comportment"
        Pouces,
        Rafale,
        Appercu,
        Commentaires,
        CoordonneeXY,
        DupliqueDroite,
        DupliqueBas,
        Attirance,
        AttiranceCoucheTravail,
        SelectionCoucheTravail,
        Biseau,
        // "Print and Export"
        ImprimerCouleur,
        CopieCouleur,
        PlusieurPages,
    };
    enum class Couleur { SchemaFond, SchemaGrille, RoutageFond, RoutageGrille, Potentiel, Selection };
    enum class Field { Translation, Biseau, EchelleSchema, EchelleRoutage };
    enum class Fineness { Schema, Routage };
    enum class Page { Schema, Routage };

    struct Range {
        int minimum;
        int maximum;
        int lineStep;
        int pageStep;
    };

    // A pop-up's entries and the one it shows (-1 for none).
    struct Choice {
        QStringList nameList;
        int chosen = -1;
    };

    // The edit fields start with the settings' texts.
    PreferencesModel();

    static bool checkedState(Case box);
    static void check(Case box, bool value);
    // A point-grid box can be changed only while its grid is shown.
    static bool active(Case box);

    static QColor colour(Couleur swatch);
    static void changeColour(Couleur swatch, const QColor& color);

    // The start-up pop-up: its four translated rows and the row of the
    // setting (-1 for a stored value outside 1 to 4, which stays stored).
    static QStringList startUpRows();
    static int startUpRow();
    static void chooseStartUp(int row);

    QString texte(Field field) const { return texts[static_cast<size_t>(field)]; }
    void type(Field field, const QString& text) { texts[static_cast<size_t>(field)] = text; }
    // The edit fields store their texts, as when the window closes.
    void closeEntry() const;

    // The sliders show the setting within their range; the setting and the
    // label keep a stored value outside it until the slider moves, so that
    // the label always gives the resolution used.
    static Range range(Fineness slider);
    static int position(Fineness slider);
    static void drag(Fineness slider, int value);
    static QString captionText(Fineness slider);

    static Choice pages(Page popup);
    static void choosePage(Page popup, const QString& name);
    static Choice fonts(const QStringList& installed);
    static void chooseFont(const QString& name);

    // The library folder and where the folder dialog starts: beside the
    // library folder, or the home folder when that is not reachable.
    static QString dossierComposants();
    static QString startFolder();
    // An empty choice (cancelled) changes nothing.
    static void chooseFolder(const QString& folder);

private:
    std::array<QString, 4> texts;
};
