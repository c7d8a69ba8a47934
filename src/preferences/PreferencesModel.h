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
        int pasLigne;
        int pasPage;
    };

    // A pop-up's entries and the one it shows (-1 for none).
    struct Choice {
        QStringList noms;
        int choisi = -1;
    };

    // The edit fields start with the settings' texts.
    PreferencesModel();

    static bool cochee(Case box);
    static void cocher(Case box, bool value);
    // A point-grid box can be changed only while its grid is shown.
    static bool active(Case box);

    static QColor couleur(Couleur swatch);
    static void changerCouleur(Couleur swatch, const QColor& color);

    // The start-up pop-up: its four translated rows and the row of the
    // setting (-1 for a stored value outside 1 to 4, which stays stored).
    static QStringList lignesDemarrage();
    static int ligneDemarrage();
    static void choisirDemarrage(int row);

    QString texte(Field field) const { return textes[static_cast<size_t>(field)]; }
    void taper(Field field, const QString& text) { textes[static_cast<size_t>(field)] = text; }
    // The edit fields store their texts, as when the window closes.
    void fermer() const;

    // The sliders show the setting within their range; the setting and the
    // label keep a stored value outside it until the slider moves, so that
    // the label always gives the resolution used.
    static Range plage(Fineness slider);
    static int position(Fineness slider);
    static void glisser(Fineness slider, int value);
    static QString libelle(Fineness slider);

    static Choice pages(Page popup);
    static void choisirPage(Page popup, const QString& name);
    static Choice polices(const QStringList& installed);
    static void choisirPolice(const QString& name);

    // The library folder and where the folder dialog starts: beside the
    // library folder, or the home folder when that is not reachable.
    static QString dossierComposants();
    static QString dossierDepart();
    // An empty choice (cancelled) changes nothing.
    static void choisirDossier(const QString& folder);

private:
    std::array<QString, 4> textes;
};
