; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of VantrelProg for 64-bit Windows, made by
; scripts/package-windows.sh, which passes:
;   VERSION  the program's version (1.0.0.1)
;   PROGRAM  the folder that goes under Program Files, as the zip holds it
;   FILES    a list of that folder's files and folders, for the uninstaller
;   OUTFILE  the installer to write
; The user's settings (the registry key under HKEY_CURRENT_USER), backups and
; earlier versions of files belong to the user and stay when the program goes.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include LogicLib.nsh
!include x64.nsh

!define NAME "VantrelProg"
!define PUBLISHER "The VantrelProg developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
!define FILE_TYPE "VantrelProg.Configuration"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
; Installing again, or a newer version, goes where the earlier one is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show
VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${NAME} ${VERSION} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}; GNU GPL version 3 or later"

LicenseData "${PROGRAM}\COPYING.txt"
Page license
Page directory
Page instfiles
UninstallText "VantrelProg will be removed from this computer. Your settings, the backups of the timer's image and the earlier versions of your files stay where they are; your .vtl files are not touched."
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "VantrelProg"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${PROGRAM}\*.*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\VantrelProg.exe" "" "$INSTDIR\VantrelProg.exe" 0

  ; .vtl files open in VantrelProg, with its icon.
  WriteRegStr HKLM "Software\Classes\.vtl" "" "${FILE_TYPE}"
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}" "" "VantrelProg timer configuration"
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}\DefaultIcon" "" '"$INSTDIR\VantrelProg.exe",0'
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}\shell\open\command" "" '"$INSTDIR\VantrelProg.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\Applications\VantrelProg.exe\shell\open\command" "" '"$INSTDIR\VantrelProg.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\Applications\VantrelProg.exe\SupportedTypes" ".vtl" ""
  ; Explorer shows the new icon and program at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\VantrelProg.exe",0'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes, file by file: a folder the user
; chose may hold files of their own. The user's settings, backups and
; earlier versions stay.
Section "Uninstall"
  SetShellVarContext all
  !include "${FILES}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  ReadRegStr $0 HKLM "Software\Classes\.vtl" ""
  ${If} $0 == "${FILE_TYPE}"
    DeleteRegKey HKLM "Software\Classes\.vtl"
  ${EndIf}
  DeleteRegKey HKLM "Software\Classes\${FILE_TYPE}"
  DeleteRegKey HKLM "Software\Classes\Applications\VantrelProg.exe"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
