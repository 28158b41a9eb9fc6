; Wordloom setup for 64-bit Windows, per machine. It puts the program and its
; two preloaded word lists into one folder, a Start-menu shortcut that starts
; the program in that folder (the SAT100 and GRE1265 buttons open their lists
; from the current directory), and an uninstaller with its entry under
; Add/Remove Programs. Both run silently with /S.
;
; Built by the cross build (target wordloom_installer), which passes:
;   /DVERSION=1.0.0.1 /DPROGRAM=path/WLOOM.EXE /DDATA_DIR=path/data /DOUTFILE=path/setup.exe

Target amd64-unicode

!ifndef VERSION | PROGRAM | DATA_DIR | OUTFILE
  !error "Pass VERSION, PROGRAM, DATA_DIR and OUTFILE with /D"
!endif

!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Wordloom"

Name "Wordloom"
Caption "Wordloom ${VERSION} Setup"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Wordloom"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "Wordloom"
VIAddVersionKey /LANG=1033 "CompanyName" "The Wordloom project"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 the Wordloom project"
VIAddVersionKey /LANG=1033 "FileDescription" "Wordloom Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Per machine: the shortcut goes to the all-users Start menu and the entry to
; the 64-bit view of HKLM, where Add/Remove Programs looks for 64-bit programs.
!macro PerMachine
  SetShellVarContext all
  SetRegView 64
!macroend

Function .onInit
  !insertmacro PerMachine
FunctionEnd

Function un.onInit
  !insertmacro PerMachine
FunctionEnd

; A running WLOOM.EXE can be neither replaced nor removed, and going on would
; leave a folder half old and half new, or half removed with its entry under
; Add/Remove Programs gone. Windows refuses to open a running program's file
; for writing, so such an open tells. Mode "a" neither truncates nor writes.
; Stops the setup (exit code 2) before anything is changed.
!macro DefineStopIfRunning PREFIX
Function ${PREFIX}StopIfRunning
  IfFileExists "$INSTDIR\WLOOM.EXE" 0 done
  ClearErrors
  FileOpen $0 "$INSTDIR\WLOOM.EXE" a
  IfErrors 0 close
    MessageBox MB_OK|MB_ICONSTOP "Wordloom is running. Close it, then try again." /SD IDOK
    Abort
  close:
  FileClose $0
  done:
FunctionEnd
!macroend
!insertmacro DefineStopIfRunning ""
!insertmacro DefineStopIfRunning "un."

Section "Wordloom"
  Call StopIfRunning
  SetOutPath "$INSTDIR"
  File "/oname=WLOOM.EXE" "${PROGRAM}"
  File "/oname=SAT100.TXT" "${DATA_DIR}/SAT100.TXT"
  File "/oname=GRE.TXT" "${DATA_DIR}/GRE.TXT"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; CreateShortCut records $OUTDIR, the install folder, as the working folder.
  CreateShortCut "$SMPROGRAMS\Wordloom.lnk" "$INSTDIR\WLOOM.EXE" "" "$INSTDIR\WLOOM.EXE" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Wordloom"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Wordloom project"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\WLOOM.EXE,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes exactly what the installer put there. The folder goes only once it
; is empty, so that files the learner kept there (lists of their own) stay,
; and so that a folder chosen by mistake, such as Program Files itself, is
; never emptied.
Section "Uninstall"
  Call un.StopIfRunning
  Delete "$SMPROGRAMS\Wordloom.lnk"
  Delete "$INSTDIR\WLOOM.EXE"
  Delete "$INSTDIR\SAT100.TXT"
  Delete "$INSTDIR\GRE.TXT"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
