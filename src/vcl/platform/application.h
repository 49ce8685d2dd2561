// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The program's application object: it owns every form and runs the event loop.
#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

#include "forms/forms.h"
#include "platform/commandline.h"
#include "platform/ending.h"

class QApplication;

class TApplication : public QObject {
    Q_OBJECT

  public:
    // Qt on the command line's display, with Qt's own options; the rest of the command line is
    // left alone (the tests' way).
    TApplication(int &argc, char **argv);
    // The same for the program: it answers --help and --version, tells the desktop who it is,
    // and refuses any other argument.
    TApplication(int &argc, char **argv, const vcl::ProgramIdentity &identity);
    ~TApplication() override;

    // Why the program ends without playing, once that is known: as it starts, or when Run finds
    // the screen too small for its forms. The program block says it (vcl::say) and ends with
    // its status; until then nothing of the game is built or shown.
    const std::optional<vcl::Ending> &ending() const { return ending_; }

    // Sets up what every window shares: the look of the controls and the Japanese window font.
    void Initialize();

    // Builds a form of class T into `reference`; the first form created is the main form.
    template <class T>
    void CreateForm(T *&reference) {
        reference = new T();
        adopt_(reference);
        reference->AfterConstruction();
    }

    // Shows the main form and handles input until the program is asked to end.
    void Run();
    void Terminate();
    TForm *MainForm() const { return mainForm_; }

  signals:
    // Qt has lost its display and is about to end the program itself, as it does, with its
    // libraries torn down under the live windows; the program may end at once instead.
    void displayLost();
    // Qt has said that it could not start a thread, which it may then wait for for ever; the
    // program may end at once instead.
    void systemFailed();

  private:
    std::optional<vcl::Ending> start_(int &argc, char **argv, const char *command);
    void end_(vcl::Ending ending);
    void adopt_(TForm *form);
    std::optional<vcl::Ending> scaleTooLarge_() const;
    void deleteForms_();

    std::unique_ptr<QApplication> qt_;
    std::vector<TForm *> forms_;
    TForm *mainForm_ = nullptr;
    std::optional<vcl::Ending> ending_;
};

extern TApplication *Application;
