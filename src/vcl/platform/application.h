// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The program's application object: it owns every form and runs the event loop.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

#include "forms/forms.h"
#include "platform/commandline.h"

class QApplication;

class TApplication : public QObject {
    Q_OBJECT

  public:
    // Qt on the command line's display, with Qt's own options; the rest of the command line is
    // left alone (the tests' way).
    TApplication(int &argc, char **argv);
    // The same for the program: it answers --help and --version, tells the desktop who it is,
    // and ends with exit code 2 on any other argument.
    TApplication(int &argc, char **argv, const vcl::ProgramIdentity &identity);
    ~TApplication() override;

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

  private:
    bool start_(int &argc, char **argv);
    void adopt_(TForm *form);
    void refuseScaleTooLarge_();
    void deleteForms_();
    [[noreturn]] void endSaying_(const QString &line);

    std::unique_ptr<QApplication> qt_;
    std::vector<TForm *> forms_;
    TForm *mainForm_ = nullptr;
};

extern TApplication *Application;
