#include "core/View.h"
#include "window/Window_Document.h"

#include "core/FileReading.h"
#include "core/FileReports.h"
#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "document/file/ComponentFile.h"
#include "objects/ZeSuperObjet.h"
#include "window/tools/ActionClass.h"

#include <QFileInfo>

// The object rebuilds its handles as it is reshaped, so the window keeps its
// own copy of the one grabbed: a drag step never reads a handle that is gone.
bool Window_Document::Selection_GetCliqued_Poignee(View side)
{
    const ZeSuperPoignee* found = MyDocument != nullptr
        ? MyDocument->Selection_GetCliqued_Poignee(mouse.SourisX2, mouse.SourisY2, side)
        : nullptr;
    grabbedHandle.reset();
    Poignee_Tempo = nullptr;
    if (found == nullptr)
        return false;
    grabbedHandle = std::make_unique<ZeSuperPoignee>(found->X, found->Y, found->Segment, 0, found->Type, nullptr, side);
    Poignee_Tempo = grabbedHandle.get();
    return true;
}

// A row of the nets palette: "◊ 12" for a net without a name, else a name.
void Window_Document::ChercherPotentiel(const QString& name)
{
    if (MyDocument == nullptr)
        return;
    const int32_t net = name.contains(QStringLiteral("\u25CA ")) ? name.mid(2).toInt()
                                                                 : MyDocument->Electric_Potentiels_TrouverNum(name);
    MyDocument->Chercher_Potentiel(net);
    Dessiner(Redraw::Document | Redraw::Temporary, View::Schematic);
    Dessiner(Redraw::Document | Redraw::Temporary, View::Board);
}

// The component's objects, read for this document, become the pending
// objects of placement.
void Window_Document::AjouterComposant(const QString& path)
{
    if (MyDocument == nullptr)
        return;
    const QFileInfo file(path);
    QByteArray bytes;
    QString reason;
    if (path.isEmpty() || !FileReading::read(file.absoluteFilePath(), bytes, nullptr, &reason)) {
        MethodesGlobales::Erreur(QStringLiteral("Erreur in Opening component file\u00A0!"),
            FileReports::withReason(file.absoluteFilePath(), reason), 2);
        return;
    }
    std::optional<std::vector<std::unique_ptr<ZeSuperObjet>>> objects
        = ComponentFile::read(bytes, file.absoluteFilePath(), *MyDocument);
    if (!objects)
        return;
    LastComponentPath = path;
    ActionClass& tool = Tools.newTool();
    tool.ObjetsEnAttente = std::move(*objects);
    Action_Preparer(ToolCode::PlaceComponent);
}
