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

; The installer speaks the languages the program does, picking the one of
; the user's Windows; English comes first, for any other.
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\German.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\French.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Czech.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Polish.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Ukrainian.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Russian.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Spanish.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Italian.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\SimpChinese.nlf"

LangString UninstallNote ${LANG_ENGLISH} "VantrelProg will be removed from this computer. Your settings, the backups of the timer's image and the earlier versions of your files stay where they are; your .vtl files are not touched."
LangString UninstallNote ${LANG_GERMAN} "VantrelProg wird von diesem Computer entfernt. Ihre Einstellungen, die Sicherungen des Timer-Abbilds und die früheren Versionen Ihrer Dateien bleiben, wo sie sind; Ihre .vtl-Dateien werden nicht angetastet."
LangString UninstallNote ${LANG_FRENCH} "VantrelProg va être supprimé de cet ordinateur. Vos réglages, les sauvegardes de l'image de la minuterie et les versions antérieures de vos fichiers restent où ils sont ; vos fichiers .vtl ne sont pas touchés."
LangString UninstallNote ${LANG_CZECH} "VantrelProg bude z tohoto počítače odebrán. Vaše nastavení, zálohy obrazu časovače a dřívější verze vašich souborů zůstanou, kde jsou; vašich souborů .vtl se odebrání nedotkne."
LangString UninstallNote ${LANG_POLISH} "VantrelProg zostanie usunięty z tego komputera. Twoje ustawienia, kopie zapasowe obrazu timera i wcześniejsze wersje Twoich plików pozostaną na miejscu; Twoje pliki .vtl nie zostaną naruszone."
LangString UninstallNote ${LANG_UKRAINIAN} "VantrelProg буде видалено з цього комп'ютера. Ваші налаштування, резервні копії образу таймера й попередні версії ваших файлів залишаться на місці; ваші файли .vtl не буде змінено."
LangString UninstallNote ${LANG_RUSSIAN} "VantrelProg будет удалён с этого компьютера. Ваши настройки, резервные копии образа таймера и прежние версии ваших файлов останутся на месте; ваши файлы .vtl не будут затронуты."
LangString UninstallNote ${LANG_SPANISH} "VantrelProg se quitará de este equipo. Sus ajustes, las copias de seguridad de la imagen del temporizador y las versiones anteriores de sus archivos se quedan donde están; sus archivos .vtl no se tocan."
LangString UninstallNote ${LANG_ITALIAN} "VantrelProg verrà rimosso da questo computer. Le impostazioni, le copie di sicurezza dell'immagine del timer e le versioni precedenti dei file restano dove sono; i file .vtl non vengono toccati."
LangString UninstallNote ${LANG_SIMPCHINESE} "VantrelProg 将从这台计算机上删除。您的设置、定时器映像的备份以及文件的早期版本会保留在原处；您的 .vtl 文件不会被改动。"

LangString FileTypeName ${LANG_ENGLISH} "VantrelProg timer configuration"
LangString FileTypeName ${LANG_GERMAN} "VantrelProg-Timerkonfiguration"
LangString FileTypeName ${LANG_FRENCH} "Configuration de minuterie VantrelProg"
LangString FileTypeName ${LANG_CZECH} "Konfigurace časovače VantrelProg"
LangString FileTypeName ${LANG_POLISH} "Konfiguracja timera VantrelProg"
LangString FileTypeName ${LANG_UKRAINIAN} "Налаштування таймера VantrelProg"
LangString FileTypeName ${LANG_RUSSIAN} "Настройки таймера VantrelProg"
LangString FileTypeName ${LANG_SPANISH} "Configuración del temporizador VantrelProg"
LangString FileTypeName ${LANG_ITALIAN} "Configurazione del timer VantrelProg"
LangString FileTypeName ${LANG_SIMPCHINESE} "VantrelProg 定时器配置"

LicenseData "${PROGRAM}\COPYING.txt"
Page license
Page directory
Page instfiles
UninstallText "$(UninstallNote)"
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
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}" "" "$(FileTypeName)"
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
