// Compiles the generated window code; nothing is linked or run.
#include "ui_label.h"

void buildCheckForm(TForm *form) { Ui::TCheckForm().setupUi(form); }
