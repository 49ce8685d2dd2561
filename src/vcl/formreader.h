// Builds a form's controls, menu, tab order and handler bindings from a Qt Designer file.
#pragma once

#include <QString>

class TForm;

namespace vcl {

// Reads the description into `form`, which stands for the description's root widget.
// Returns false, with a warning naming the fault, when the description cannot be used.
bool ReadWindowDescription(TForm *form, const QString &path);

}  // namespace vcl
