#pragma once

#include <QString>

#include <memory>
#include <vector>

class ClassPage;

// The page-size catalogue Variables::PagesList, read from the file
// "pages_description.txt" of the language folder.
namespace Variables {

// The page-size catalogue, in file order.
extern std::vector<std::unique_ptr<ClassPage>> PagesList;

// Rebuilds the catalogue from the file; a missing file leaves it as it is.
void LoadPages();
// The last catalogue page of that name, or nullptr. The catalogue keeps it:
// a caller that changes or keeps the page clones it.
ClassPage* Page_Get(const QString& name);

} // namespace Variables
