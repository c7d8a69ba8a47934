#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Class_Document;
class ZeSuperObjet;

// A component file as the insert-component command takes it for a target
// document. The file is read into a document of its own, neither checked nor
// activated, so that the last document and the target's nets stay as they
// were; each view's page origin is brought to (0, 0); the component's layers
// are paired by name with the target's, a layer the target lacks appended
// to it and reported; its objects move to the target, onto those layers, in
// their colours and without the net numbers of the component's document.
class ComponentFile {
public:
    // Nothing when the file does not read; the reader has said why.
    static std::optional<std::vector<std::unique_ptr<ZeSuperObjet>>> read(
        const QByteArray& bytes, const QString& path, Class_Document& target);
};
