#include "resources/generator/RcWriter.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "platform/framework/Constants.h"

namespace rcgen {

namespace {

using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::WindowClass;

struct NamedValue {
    const char* name;
    DWORD value;
};

// The version resource names its OS and file type; the script takes numbers.
constexpr NamedValue VersionNames[] = {
    {"VOS__WINDOWS32", 0x00000004},
    {"VOS_NT_WINDOWS32", 0x00040004},
    {"VFT_APP", 0x00000001},
    {"VFT_DLL", 0x00000002},
};

DWORD VersionValue(const std::string& name)
{
    for (const NamedValue& known : VersionNames)
        if (name == known.name)
            return known.value;
    throw std::runtime_error("version value \"" + name + "\" is not known");
}

struct ClassName {
    WindowClass windowClass;
    const char* name;
};

constexpr ClassName ClassNames[] = {
    {WindowClass::Button, "Button"},
    {WindowClass::Static, "Static"},
    {WindowClass::Edit, "Edit"},
};

const char* NameOf(WindowClass windowClass)
{
    for (const ClassName& known : ClassNames)
        if (known.windowClass == windowClass)
            return known.name;
    throw std::runtime_error("a dialog control cannot be of the dialog class");
}

std::string Hex(DWORD value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

// A string literal of the script: quotes are doubled, backslashes escaped.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += "\"\"";
        else if (c == '\\')
            quoted += "\\\\";
        else
            quoted += c;
    }
    return quoted + "\"";
}

// A CONTROL statement adds WS_CHILD and WS_VISIBLE to the style it states;
// a hidden control takes the visible bit away again.
std::string ControlStyle(DWORD style)
{
    return (style & WS_VISIBLE) ? Hex(style) : Hex(style) + " | NOT " + Hex(WS_VISIBLE);
}

// An SS_ICON or SS_BITMAP static names its image by resource number.
std::string ControlText(const ControlTemplate& control)
{
    return control.imageId ? std::to_string(control.imageId) : Quoted(control.text);
}

void WriteDialog(std::ostringstream& rc, const DialogTemplate& dialog)
{
    const bool extended = dialog.format == platform::TemplateFormat::Extended;
    rc << dialog.id << (extended ? " DIALOGEX " : " DIALOG ") << dialog.x << ", " << dialog.y << ", " << dialog.cx
       << ", " << dialog.cy << "\n";
    rc << "STYLE " << Hex(dialog.style) << "\n";
    if (dialog.exStyle)
        rc << "EXSTYLE " << Hex(dialog.exStyle) << "\n";
    rc << "CAPTION " << Quoted(dialog.caption) << "\n";
    if (dialog.menuId)
        rc << "MENU " << dialog.menuId << "\n";
    rc << "FONT " << dialog.font.pointSize << ", " << Quoted(dialog.font.faceName);
    if (extended)
        rc << ", " << dialog.font.weight << ", " << (dialog.font.italic ? 1 : 0) << ", " << dialog.font.charset;
    rc << "\nBEGIN\n";
    for (const ControlTemplate& control : dialog.controls) {
        if (!extended && control.exStyle)
            throw std::runtime_error("dialog " + std::to_string(dialog.id) +
                                     ": a control of a standard template has no extended style");
        rc << "    CONTROL " << ControlText(control) << ", " << control.id << ", " << Quoted(NameOf(control.windowClass))
           << ", " << ControlStyle(control.style) << ", " << control.x << ", " << control.y << ", " << control.cx << ", "
           << control.cy;
        if (extended && control.exStyle)
            rc << ", " << Hex(control.exStyle);
        rc << "\n";
    }
    rc << "END\n\n";
}

struct MenuFlag {
    UINT flag;
    const char* option;
};

constexpr MenuFlag MenuOptions[] = {
    {MF_GRAYED, "GRAYED"},
    {MF_DISABLED, "INACTIVE"},
    {MF_CHECKED, "CHECKED"},
};

void WriteMenuItems(std::ostringstream& rc, const std::vector<platform::MenuTemplateItem>& items,
                    const std::string& indent)
{
    rc << indent << "BEGIN\n";
    for (const platform::MenuTemplateItem& item : items) {
        if (item.flags & MF_SEPARATOR) {
            rc << indent << "    MENUITEM SEPARATOR\n";
            continue;
        }
        if (item.flags & MF_POPUP) {
            rc << indent << "    POPUP " << Quoted(item.text) << "\n";
            WriteMenuItems(rc, item.items, indent + "    ");
            continue;
        }
        rc << indent << "    MENUITEM " << Quoted(item.text) << ", " << item.command;
        for (const MenuFlag& option : MenuOptions)
            if (item.flags & option.flag)
                rc << ", " << option.option;
        rc << "\n";
    }
    rc << indent << "END\n";
}

void WriteVersion(std::ostringstream& rc, const platform::VersionResource& version)
{
    auto four = [](const WORD (&parts)[4]) {
        return std::to_string(parts[0]) + "," + std::to_string(parts[1]) + "," + std::to_string(parts[2]) + "," +
               std::to_string(parts[3]);
    };
    rc << "1 VERSIONINFO\n";
    rc << "FILEVERSION " << four(version.fileVersion) << "\n";
    rc << "PRODUCTVERSION " << four(version.productVersion) << "\n";
    rc << "FILEFLAGSMASK " << Hex(version.fileFlagsMask) << "\n";
    rc << "FILEFLAGS " << Hex(version.fileFlags) << "\n";
    rc << "FILEOS " << Hex(VersionValue(version.fileOs)) << "\n";
    rc << "FILETYPE " << Hex(VersionValue(version.fileType)) << "\n";
    rc << "FILESUBTYPE 0x00000000\n";
    rc << "BEGIN\n";
    rc << "    BLOCK \"StringFileInfo\"\n    BEGIN\n";
    rc << "        BLOCK " << Quoted(version.stringTable) << "\n        BEGIN\n";
    for (const platform::VersionString& entry : version.strings)
        rc << "            VALUE " << Quoted(entry.key) << ", " << Quoted(entry.value) << "\n";
    rc << "        END\n    END\n";
    rc << "    BLOCK \"VarFileInfo\"\n    BEGIN\n";
    rc << "        VALUE \"Translation\", " << Hex(version.language) << ", " << version.codePage << "\n";
    rc << "    END\nEND\n";
}

}  // namespace

std::string IconFileName(UINT id)
{
    return "icon_" + std::to_string(id) + ".ico";
}

std::string BitmapFileName(UINT id)
{
    return "bitmap_" + std::to_string(id) + ".bmp";
}

std::string RcText(const platform::ResourceSet& resources)
{
    std::ostringstream rc;
    rc << "// Written by the resource generator from resources/AppResources.cpp; do not edit.\n\n";
    // English (United States), the language of the version data.
    rc << "LANGUAGE " << (resources.version.language & 0x3FF) << ", " << (resources.version.language >> 10)
       << "\n\n";
    for (const DialogTemplate& dialog : resources.dialogs)
        WriteDialog(rc, dialog);
    for (const platform::MenuTemplate& menu : resources.menus) {
        rc << menu.id << " MENU\n";
        WriteMenuItems(rc, menu.popups, "");
        rc << "\n";
    }
    if (!resources.strings.empty()) {
        rc << "STRINGTABLE\nBEGIN\n";
        for (const platform::StringResource& string : resources.strings)
            rc << "    " << string.id << ", " << Quoted(string.text) << "\n";
        rc << "END\n\n";
    }
    for (const platform::IconResource& icon : resources.icons)
        rc << icon.id << " ICON " << Quoted(IconFileName(icon.id)) << "\n";
    for (const platform::BitmapResource& bitmap : resources.bitmaps)
        rc << bitmap.id << " BITMAP " << Quoted(BitmapFileName(bitmap.id)) << "\n";
    rc << "\n";
    WriteVersion(rc, resources.version);
    return rc.str();
}

}  // namespace rcgen
