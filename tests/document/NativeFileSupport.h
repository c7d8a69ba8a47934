#pragma once

// Shared by the native file tests: save dialogs that answer as told, a
// stand-in for the window's view-state block, and small sample documents.

#include "NativeFileKinds.h"

#include "ports/DocumentFileTags.h"
#include "ports/SaveDialog.h"

#include <QStringList>

class FakeSaveDialog : public SaveDialog {
public:
    FakeSaveDialog() { install(this); }
    ~FakeSaveDialog() override { install(nullptr); }

    QString askPlain(const QString& proposedName) override
    {
        calls << QStringLiteral("plain|") + proposedName;
        return answer;
    }
    QString ask(
        const QString& title, const QString& prompt, const QString& folder, const QString& proposedName) override
    {
        calls << title + u'|' + prompt + u'|' + folder + u'|' + proposedName;
        return answer;
    }

    QString answer; // empty: cancelled
    QStringList calls;
};

// Keeps the 13 values it is given and takes the 13 values read.
class FakeViewState : public DocumentFileTags {
public:
    void FileTags_Export(ByteWriter& stream) override
    {
        for (int32_t value : values)
            stream.writeInt32(value);
    }
    void FileTags_Import(ByteReader& stream) override
    {
        for (int32_t& value : values)
            value = stream.readInt32();
        ++imports;
    }

    std::array<int32_t, 13> values {};
    int imports = 0;
};

// Two sheets, a renamed layer, both pages, next-component points and one
// object of every kind given.
inline void fillSample(Class_Document& doc, std::vector<std::unique_ptr<ZeSuperObjet>> objects)
{
    doc.ListeFeuilles = QStringList { QStringLiteral("Power"), QStringLiteral("Logic") };
    doc.Couches[2].Nom = QStringLiteral("Cuivre côté composants");
    doc.Couches[4].Visible = false;
    doc.PageL = std::make_unique<ClassPage>(297000, 210000, 5000, 6000, true, QStringLiteral("A4 H"));
    doc.PageR = std::make_unique<ClassPage>(100000, 160000, 1000, 2000, true, QStringLiteral("100x160"));
    doc.X_NextComp_SCH = 11;
    doc.Y_NextComp_SCH = 12;
    doc.X_NextComp_PCB = -13;
    doc.Y_NextComp_PCB = 14;
    doc.SettingPrint = QStringLiteral("A4;portrait");
    for (auto& object : objects)
        doc.Objets.push_back(std::move(object));
}

inline std::unique_ptr<GroupKind> sampleGroup(Class_Document& doc, int32_t depth = 1)
{
    auto group = std::make_unique<GroupKind>(&doc);
    group->members.push_back(std::make_unique<PointKind>(&doc, true, 7, 8, 1));
    if (depth > 1)
        group->members.push_back(sampleGroup(doc, depth - 1));
    group->members.push_back(std::make_unique<PointKind>(&doc, false, 9, 10, 3));
    return group;
}
