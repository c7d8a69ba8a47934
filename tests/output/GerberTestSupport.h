/*
 * Builds a board in memory and runs the Gerber output over it without a window, a file dialog or
 * the system clipboard. GerberDocument owns the document and fills it with objects, whose
 * statements for one layer can be read straight back as text. For a whole export, TestControls
 * answers what the window's controls would and DestinationTest hands out paths and keeps what was
 * offered or copied. Aperture codes come from a table shared by the process, so a new
 * GerberDocument empties it and only one should be in use at a time.
 */
#pragma once

// A board document with a known page height, objects placed by their
// fields, and stand-ins for the export window's controls and destinations.

#include "CoreTestState.h"
#include "board/ApertureTable.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "core/ClassPage.h"
#include "document/Class_Document.h"
#include "output/ExportGerberControls.h"
#include "output/ExportGerberDestination.h"
#include "output/GerberSections.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

// Written Y coordinates count up from the bottom of the page: an object at y 20000 comes out as
// Y080000, that is 100000 - 20000.
constexpr int32_t TestPageHeight = 100000;

class GerberDocument {
public:
    GerberDocument()
    {
        // Apertures left by an earlier test would otherwise take the first positions, and the
        // codes tests expect, from D10 on, would shift.
        ApertureTable::Instance().Vider();
        doc.PageR->SizeV = TestPageHeight;
        doc.NomDocument = QStringLiteral("Demo");
    }

    template <class Kind> Kind& add(std::unique_ptr<Kind> object)
    {
        // The reference is taken before the move empties the pointer. The document owns the object
        // from then on, so the reference must not outlive it.
        Kind& placed = *object;
        doc.Objet_Ajouter(std::move(object), false);
        return placed;
    }
    ZeRoutagePastille& padItem(int32_t x, int32_t y, int32_t width, int32_t height, int32_t hole, int32_t layer = 0)
    {
        auto& pad = add(std::make_unique<ZeRoutagePastille>(x, y, &doc));
        pad.X = x;
        pad.Y = y;
        pad.Largeur = width;
        pad.Hauteur = height;
        pad.DiametreTrou = hole;
        pad.Couche_R = layer;
        return pad;
    }
    ZeRoutageCourbe& trackItem(const std::vector<std::array<int32_t, 3>>& points, int32_t layer)
    {
        auto& track = add(std::make_unique<ZeRoutageCourbe>(&doc));
        // The three lists run in parallel, one entry per point. They are emptied first so that the
        // track holds the given points alone.
        track.X.clear();
        track.Y.clear();
        track.Epaisseur.clear();
        for (const auto& [x, y, width] : points) {
            track.X.push_back(x);
            track.Y.push_back(y);
            track.Epaisseur.push_back(width);
        }
        track.Couche_R = layer;
        return track;
    }
    ZeRoutagePolygone& polygonItem(
        const std::vector<std::array<int32_t, 2>>& points, bool filled, int32_t width, int32_t layer)
    {
        auto& polygon = add(std::make_unique<ZeRoutagePolygone>(false, &doc));
        polygon.X.clear();
        polygon.Y.clear();
        for (const auto& [x, y] : points) {
            polygon.X.push_back(x);
            polygon.Y.push_back(y);
        }
        polygon.Plein = filled;
        polygon.Epaisseur = width;
        polygon.Couche_R = layer;
        return polygon;
    }
    ZeRoutageRond& roundItem(int32_t x, int32_t y, int32_t width, int32_t height, bool filled, int32_t layer)
    {
        // The constructor takes two opposite corners, while the fields set below hold a corner and
        // a size.
        auto& circle = add(std::make_unique<ZeRoutageRond>(x, y, x + width, y + height, &doc));
        circle.X = x;
        circle.Y = y;
        circle.Largeur = width;
        circle.Hauteur = height;
        circle.Plein = filled;
        circle.Couche_R = layer;
        return circle;
    }
    // The statements of every object for one layer, as the export writes
    // its section: from a fresh selection, the apertures those of the shared table.
    QString statements(int32_t layer)
    {
        std::vector<GerberSections::Section> sections;
        // The section starts with an empty header, so the text returned holds only what the
        // objects write.
        sections.emplace_back(layer, QByteArray());
        GerberSections::write(
            sections, doc.Objets, static_cast<int32_t>(doc.Couches.size()), ApertureTable::Instance());
        QByteArray text;
        for (const QByteArray& part : sections.front().parts)
            text += part;
        return QString::fromLatin1(text);
    }

    // Members are built in this order and destroyed in reverse: the core state stands before the
    // document is made and outlasts it.
    CoreTestState core;
    RecordingErrorDisplay errors;
    Class_Document doc;
};

// A language file whose chapters hold the objects' words and the export
// window's words.
inline QByteArray languageFile(const QStringList& objects, const QStringList& window)
{
    // Each entry starts with # on a line ended by a carriage return: "a" and "b" give "#a\r#b". An
    // empty list still leaves a single bare #.
    const QString text = QStringLiteral("ONDES 4 LANGUAGE FILE\rTest.\r\r[Chapter] ObjectsString\r#")
        + objects.join(QStringLiteral("\r#")) + QStringLiteral("\r\r[Chapter] WindowExport\r#")
        + window.join(QStringLiteral("\r#"));
    return text.toUtf8();
}

class TestControls : public ExportGerberControls {
public:
    bool CaseRoutage() const override { return onBoard; }
    int32_t ModeCouches() const override { return mode; }
    bool BoutonDestination(int32_t index) const override { return index == destination; }

    // The defaults export every layer of the board to files. Tests change these fields before the
    // export runs.
    bool onBoard = true;
    int32_t mode = ToutesCouches;
    int32_t destination = Document;
};

// Answers each dialog with the next path of its list; an empty path cancels.
class DestinationTest : public ExportGerberDestination {
public:
    QString ChoisirFichier(const QString& offer) override
    {
        offers << offer;
        // A list that has run out also cancels, so a test supplies one path for each dialog it
        // wants accepted.
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    void PressePapiers(const QString& text) override
    {
        clipboard = text;
        clipboardSet = true;
    }

    QStringList answers;
    QStringList offers;
    QString clipboard;
    // Tells an empty text put on the clipboard from no copy at all.
    bool clipboardSet = false;
};
