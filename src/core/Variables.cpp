#include "core/Variables.h"

#include "document/ClassPage.h"

namespace Variables {

QString FichierLangue;
QString DossierData;
// Off until the settings are read, so the language loader's own reports
// reach the log and the history but not the status line.
bool DisplayMissingTraduction = false;
std::vector<std::unique_ptr<ClassPage>> PagesList;

} // namespace Variables
