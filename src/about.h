// The About box: the game's title, version, maker and licence.
#pragma once

#include "vcl/controls.h"
#include "vcl/forms.h"

class TAboutBox : public TForm {
    Q_OBJECT
    Q_CLASSINFO("WindowDescription", ":/src/about.ui")

public:
    using TForm::TForm;
};

extern TAboutBox *AboutBox;
