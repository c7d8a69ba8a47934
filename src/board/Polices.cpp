#include "board/Polices.h"

#include "core/FileReports.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ByteReader.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"

namespace {

constexpr int32_t PremierCode = 2;
constexpr int32_t Colonnes = 16;

} // namespace

std::array<std::unique_ptr<ZeSuperObjet>, 256>& Polices::table()
{
    static std::array<std::unique_ptr<ZeSuperObjet>, 256> glyphes;
    return glyphes;
}

uint64_t& Polices::compteur()
{
    static uint64_t changes = 0;
    return changes;
}

uint64_t Polices::version()
{
    return compteur();
}

const ZeSuperObjet* Polices::glyphe(int32_t code)
{
    if (code < 0 || code >= static_cast<int32_t>(table().size()))
        return nullptr;
    return table()[static_cast<size_t>(code)].get();
}

void Polices::definir(int32_t code, std::unique_ptr<ZeSuperObjet> glyph)
{
    if (code >= PremierCode && code < static_cast<int32_t>(table().size())) {
        table()[static_cast<size_t>(code)] = std::move(glyph);
        ++compteur();
    }
}

void Polices::vider()
{
    for (auto& entry : table())
        entry.reset();
    ++compteur();
}

// Without a font every board text shows nothing: each failure is reported
// as the font's.
void Polices::OuvrirPolice(const QString& name)
{
    if (Variables::DossierData.isEmpty())
        return;
    const QString folder = Files::childPath(Variables::DossierData, QStringLiteral("Font"));
    if (!Files::isFolder(folder)) {
        MethodesGlobales::Erreur(QStringLiteral("The folder of the board fonts is missing : "), folder, 2);
        return;
    }
    const QString path = Files::childPath(folder + QLatin1Char('/'), name);
    QByteArray bytes;
    QString reason;
    if (!Files::readAll(path, bytes, nullptr, &reason)) {
        MethodesGlobales::Erreur(
            QStringLiteral("The board font cannot be read : "), FileReports::withReason(path, reason), 2);
        return;
    }
    Class_Document font(false);
    ByteReader stream(bytes);
    if (!font.Fichier_LireComplet(stream, false)) {
        MethodesGlobales::Erreur(QStringLiteral("The board font is damaged : "), path, 2);
        return;
    }
    for (const auto& object : font.Objets) {
        EventLoop::yield();
        if (!object->Routage)
            continue;
        std::unique_ptr<ZeSuperObjet> clone = object->Cloner();
        const int32_t c = clone->Chercher_Texte(QStringLiteral("ascii"), true, true, QString());
        if (c < PremierCode || c >= static_cast<int32_t>(table().size()))
            continue;
        clone->Translater(
            -((c % Colonnes) * LargeurCellule + ReferenceX), -((c / Colonnes) * HauteurCellule + ReferenceY), false);
        clone->Changer_Document(nullptr);
        definir(c, std::move(clone));
    }
}
