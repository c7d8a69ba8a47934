// ond-partslist IN [TITLE...]: reads IN as ond-roundtrip does and writes to
// stdout the parts-list text for the column titles given, as the parts-list
// window builds it (header row, then one row per component, separated by
// carriage returns, no line end after the last). Without titles the text is
// the header row alone, empty. On a refused or failed read it prints the
// error history to stderr and exits 1.

#include "ToolErrors.h"
#include "ToolInput.h"
#include "document/Class_Document.h"
#include "output/Nomenclature.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = FileNames::arguments(argc, argv);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "Usage: ond-partslist IN [TITLE...]\n");
        return 2;
    }
    const QString& in = arguments.first();
    Class_Document document;
    document.SetName(Files::shownName(in.section(u'/', -1)));
    if (!readDocument(in, document))
        return failure();
    Nomenclature list;
    list.Titres = arguments.mid(1);
    const QByteArray text = list.Texte(&document).toUtf8();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    return 0;
}
