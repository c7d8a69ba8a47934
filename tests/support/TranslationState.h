#pragma once

#include "core/LANGAGE.h"
#include "core/Variables.h"

#include <QFile>
#include <QStringList>

#include <vector>

// Gives a test the translation state of a program that has just started and
// records where translation problems were reported; restores both afterwards.
class TranslationState {
public:
    TranslationState()
    {
        reset();
        LANGAGE::setReportTargets({
            [this](const QString& text) { statusLine << text; },
            [this](const QString& text) { errorLog << text; },
            [this](const QString& text, int level) {
                history << text;
                historyLevels.push_back(level);
            },
        });
    }

    ~TranslationState()
    {
        reset();
        LANGAGE::setReportTargets(LANGAGE::defaultReportTargets());
        LANGAGE::setLanguageChooser({});
    }

    // Loads the language as the settings module does at start-up.
    bool load(const QString& language)
    {
        Variables::FichierLangue = language;
        LANGAGE::Langue_Chargee = LANGAGE::Langue_LireFichier();
        return LANGAGE::Langue_Chargee;
    }

    // The language file of a test language folder (tests/data/languages).
    static QByteArray testLanguageFile(const QString& language)
    {
        QFile file(
            QStringLiteral(ONDES_SOURCE_DIR "/tests/data/languages/") + language + QStringLiteral("/Ondes_Lang.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void clearReports()
    {
        statusLine.clear();
        errorLog.clear();
        history.clear();
        historyLevels.clear();
    }

    QStringList statusLine;
    QStringList errorLog;
    QStringList history;
    std::vector<int> historyLevels;

private:
    static void reset()
    {
        LANGAGE::resetState();
        Variables::FichierLangue.clear();
        Variables::DossierData.clear();
        Variables::DisplayMissingTraduction = false;
    }
};
