#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TFarmData;
enum class TCloudDialogType : std::uint8_t;

// How a file command sets up its open or save dialog.
struct TFileDialogOptions {
    std::string Title;
    // Pairs of description and patterns, "Verdane File (*.vdnd)|*.vdnd|JSON files|*.json",
    // patterns separated by ";".
    std::string Filter;
    // Added, without its dot, to a typed name that has no extension.
    std::string DefaultExt;
    std::string InitialDir;
    // The name proposed; empty for none.
    std::string FileName;
    // Open dialogs: several files may be chosen.
    bool MultiSelect = false;
    // Save dialogs: choosing an existing file asks first.
    bool OverwritePrompt = false;
};

// The save-changes question, made once for each round of questions.
class TSaveChangesPrompt {
public:
    // The answers, as the prompt's Action holds them.
    static constexpr int KeepChanges = 0;
    static constexpr int DiscardChanges = 1;
    static constexpr int Cancel = 2;

    virtual ~TSaveChangesPrompt() = default;
    // Asks "Save " + FarmName + " first?" and waits for the answer; closing the prompt without
    // a choice is Cancel.
    virtual int Ask(const std::string& FarmName) = 0;
};

// The cloud dialog of one command, over the cloud state and the open farms of the root it was
// made for.
class TCloudDialogForm {
public:
    virtual ~TCloudDialogForm() = default;
    // Shows the dialog modally; true when it completed (it opened or saved what the user chose).
    virtual bool ShowModal() = 0;
};

// The dialogs the filer shows: the window program's are Qt's file dialogs and its save-changes
// form; tests script the answers.
class TFilerDialogs {
public:
    virtual ~TFilerDialogs() = default;
    // The chosen files, in order; empty when the user cancelled.
    virtual std::vector<std::string> Open(const TFileDialogOptions& options) = 0;
    // The chosen file with its folder; empty when the user cancelled.
    virtual std::string Save(const TFileDialogOptions& options) = 0;
    virtual std::unique_ptr<TSaveChangesPrompt> MakeSaveChangesPrompt() = 0;
    virtual std::unique_ptr<TCloudDialogForm> MakeCloudDialog(TCloudDialogType type,
                                                              TFarmData& farms) = 0;
};

}  // namespace verdane
