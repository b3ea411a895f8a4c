#pragma once

#include "stock/StockClassScheme.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// The stock-class schemes: item 0 is the built-in, locked "Verdane Default"; the user's schemes
// are ini files in the StockClasses folder of the settings folder. One scheme is current; its
// name is kept in the setting "StockClassScheme". The process-wide list is StockClassSchemes().
class TStockClassSchemeList {
public:
    // Holds only the built-in scheme, which is current. An empty folder stands for
    // GetIniDir() + "/StockClasses".
    explicit TStockClassSchemeList(std::string folder = {});
    TStockClassSchemeList(const TStockClassSchemeList&) = delete;
    TStockClassSchemeList& operator=(const TStockClassSchemeList&) = delete;

    int Count() const { return static_cast<int>(FList.size()); }
    TStockClassScheme* Current() const { return FCurrent; }
    // The built-in scheme (item 0); null after Clear.
    TStockClassScheme* Classic() const { return FList.empty() ? nullptr : FList.front().get(); }

    // A new empty scheme at the end.
    TStockClassScheme* Add();
    // Raises the list-index error outside 0..Count()-1.
    TStockClassScheme* GetScheme(int i) const;
    // Frees every scheme, the built-in one too; no scheme is current then.
    void Clear();
    // The built-in scheme becomes current when AScheme was; then AScheme is freed. The file is
    // not touched (see deleteSchemeFile).
    void DeleteScheme(TStockClassScheme* AScheme);
    // Every scheme of exactly that name, in list order, becomes current and the setting is
    // written; nothing changes when no scheme has the name.
    void SetCurrentByName(std::string_view AName);

    // Appends a scheme for every "*.ini" file of the folder (created when missing), in name
    // order, named by the file name before its first full stop, made unique (UniqueName). A file
    // that cannot be read, holds a rule the grammar does not allow, or whose name gives no scheme
    // name (IsSchemeName), and an entry that is no regular file (a pipe, a link to a device),
    // is skipped without being opened: the answer holds one warning for each. Folders are passed
    // over.
    std::vector<std::string> LoadAll();
    // Imports a scheme file of any name and place: the scheme is named by the file name before
    // its first full stop, made unique, copied into the folder as its FileSafeName + ".ini", and
    // its FileName is that copy, so deleting it never touches the original. Raises Error, adding
    // nothing, when the file cannot be read, is no regular file or gives no scheme name.
    TStockClassScheme* LoadFrom(const std::string& AFileName);
    // Whether a scheme may bear the name: not empty or blanks only, and its file (FileSafeName
    // + ".ini") not hidden, so that the folder's next reading gives the scheme back by name.
    static bool IsSchemeName(std::string_view AName);
    // Writes every scheme that is not locked to the folder as its FileSafeName + ".ini", which
    // becomes its FileName. A scheme renamed since it was read has its old file removed when
    // that lies in the folder and no scheme writes it now. A scheme that cannot be written
    // does not stop the others; afterwards Error names them all.
    void SaveAll();
    // The name itself when it is free for AScheme, else the first free of the name followed by
    // " 2", " 3" and so on. A name is free when no other scheme of the list bears it or its
    // file-safe name, and the folder holds no file of that file-safe name other than AScheme's
    // own, so that no two schemes write one file.
    std::string UniqueName(std::string_view AName, const TStockClassScheme* AScheme) const;
    // Deletes the scheme's file when it lies directly in the folder; answers whether it did.
    // A file anywhere else is never deleted.
    bool deleteSchemeFile(const TStockClassScheme& AScheme) const;

    std::string StockClassesFolder() const;

private:
    void addBuiltIn();
    std::string ensureFolder() const;
    bool isFree(const std::string& name, const TStockClassScheme* scheme) const;
    // Deletes the file when it lies directly in the folder; answers whether it did.
    bool deleteFileInFolder(const std::string& file) const;

    std::vector<std::unique_ptr<TStockClassScheme>> FList;
    TStockClassScheme* FCurrent = nullptr;
    std::string m_folder;
};

// The process-wide list, built on first use.
TStockClassSchemeList& StockClassSchemes();

}  // namespace verdane
