#pragma once

#include <QObject>
#include <QString>

class Window_Document;

// What a script may do to a document: the public operations of its editing
// window (tools, selection, editing buttons, views) and of the document
// (undo, modified flag), under their own names.
class ScriptDocument : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Modifie READ Modifie)
    Q_PROPERTY(int NmbOBJTot READ NmbOBJTot)
public:
    explicit ScriptDocument(Window_Document& window);

    // A view is named by a Boolean: true for the schematic.
    // Tool engine, in document micrometres of the active view.
    Q_INVOKABLE void Action_Preparer(int code);
    // What the canvas does on a pointer move: the tool in progress follows.
    Q_INVOKABLE void Deplacer(int x, int y);
    // A click: the pointer moves there, then the tool takes the point.
    Q_INVOKABLE void Action_suivante(int x, int y);
    Q_INVOKABLE void Action_Terminer();
    Q_INVOKABLE void Action_Finir();
    Q_INVOKABLE void Action_Repeter();
    Q_INVOKABLE void Action_Automatique(const QString& action);
    Q_INVOKABLE bool CoteActif() const;
    Q_INVOKABLE void Swap(bool schematic);

    // Selection.
    Q_INVOKABLE bool Selectionner_XY(int x, int y, bool schematic);
    Q_INVOKABLE void Selectionner_Zone(bool schematic);
    Q_INVOKABLE void Selection_Translater(int dx, int dy, bool schematic);
    Q_INVOKABLE void Selection_Desselectionner();

    // Editing buttons on the selection.
    Q_INVOKABLE void Bouton_Effacer();
    Q_INVOKABLE void Bouton_Dupliquer();
    Q_INVOKABLE void Bouton_Rotation90();
    Q_INVOKABLE void Bouton_Rotation270();
    Q_INVOKABLE void Bouton_MiroirH();
    Q_INVOKABLE void Bouton_MiroirV();
    Q_INVOKABLE void Bouton_Associer();
    Q_INVOKABLE void Bouton_Dissocier();

    // Views.
    Q_INVOKABLE void Zoom_Total(bool schematic);
    Q_INVOKABLE void Zoom_Plus(bool schematic);
    Q_INVOKABLE void Zoom_Moins(bool schematic);
    Q_INVOKABLE void Scroll(int dx, int dy, bool schematic);

    // Document.
    Q_INVOKABLE void Annuler();
    bool Modifie() const;
    int NmbOBJTot() const;

private:
    Window_Document& window;
};
