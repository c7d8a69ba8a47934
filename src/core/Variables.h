#pragma once

#include <QString>

#include <memory>
#include <vector>

class ClassPage;

// The program's global state and user settings.
namespace Variables {

// Name of the chosen language folder; empty = not chosen yet, "<none>" = no translation.
extern QString FichierLangue;
// The chosen language folder, ending with "/"; every file of it is named by appending to it.
extern QString DossierData;
// Translation problems are also shown on the status line.
extern bool DisplayMissingTraduction;
// The page-size catalogue, in file order.
extern std::vector<std::unique_ptr<ClassPage>> PagesList;

} // namespace Variables
