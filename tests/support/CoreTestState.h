#pragma once

#include "RecordingServices.h"
#include "TempDataFolder.h"
#include "core/ErrorDisplay.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/StatusLine.h"
#include "core/Variables.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"

#include <QStringList>
#include <string>
#include <utility>
#include <vector>

// Records the reports the error window would show.
class RecordingErrorDisplay : public ErrorDisplay {
public:
    RecordingErrorDisplay() { ErrorDisplay::install(this); }
    ~RecordingErrorDisplay() override { ErrorDisplay::install(nullptr); }
    void show(const QString& text, int level) override { shown.emplace_back(text, level); }

    // Every report as "level : text", one a line.
    std::string reported() const
    {
        std::string lines;
        for (const auto& [text, level] : shown)
            lines += std::to_string(level) + " : " + text.toStdString() + "\n";
        return lines;
    }

    std::vector<std::pair<QString, int>> shown;
};

// Stands for the tool palette's message field.
class RecordingStatusLine : public StatusLine {
public:
    RecordingStatusLine() { StatusLine::install(this); }
    ~RecordingStatusLine() override { StatusLine::install(nullptr); }
    void setText(const QString& text) override { current = text; }
    QString text() const override { return current; }

    QString current;
};

// A fresh data folder, recorded host services and the core globals as a new
// run has them. The language is "<none>" so that no language chooser is
// asked for.
class CoreTestState {
public:
    CoreTestState() { reset(); }
    ~CoreTestState() { reset(); }

    // The error log's lines, without their line ends.
    QStringList logLines() const
    {
        QByteArray bytes;
        Files::readAll(data.file(QStringLiteral("Errors")), bytes);
        QStringList lines = QString::fromUtf8(bytes).split(u'\n');
        if (lines.back().isEmpty())
            lines.removeLast();
        return lines;
    }

    QByteArray prefsFile() const
    {
        QByteArray bytes;
        Files::readAll(data.file(QStringLiteral("ONDES 4 Prefs")), bytes);
        return bytes;
    }

    TempDataFolder data;
    RecordingServices services;

private:
    static void reset()
    {
        Variables::FichierTexteErreur.reset();
        Variables::Preferences.reset();
        Variables::AnciensDocs.clear();
        Variables::FichierLangue = QStringLiteral("<none>");
        Variables::DossierData.clear();
        Variables::PrefOrdreErreurReport = 2;
        Variables::AfficherCommentaires = true;
        Variables::MesuresEnPouces = false;
        Variables::Nmb_Palettes_Composants = 0;
        MethodesGlobales::HistoriqueErreurs.clear();
        LANGAGE::Langue_Chargee = false;
        Keyboard::reset();
    }
};
