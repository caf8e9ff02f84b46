; The installer, built by `make package-windows` with makensis. Installs for
; the signed-in user only: no administrator rights, nothing outside the user's
; own profile. The build passes VERSION (1.0.0), VERSION4 (1.0.0.0), QUELLE
; (the folder with the stripped programs, LIESMICH.txt and LICENSE.txt),
; AUSGABE (the installer's path), ICON, BANK_URL, and FENSTER when
; wechselwerk.exe is among the programs.
; A 64-bit installer for 64-bit programs: it runs where they run, also under
; a Wine without 32-bit support.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"

!define SCHLUESSEL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Wechselwerk"
!define STARTMENUE "$SMPROGRAMS\Wechselwerk"
!define DEINSTALLIEREN "Deinstallieren.exe"

Name "Wechselwerk"
OutFile "${AUSGABE}"
InstallDir "$LOCALAPPDATA\Programs\Wechselwerk"
InstallDirRegKey HKCU "${SCHLUESSEL}" "InstallLocation"
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!ifdef FENSTER
  !define MUI_FINISHPAGE_RUN "$INSTDIR\wechselwerk.exe"
!endif
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LIESMICH.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "Wechselwerk"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "Brennholtbank"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Installation von Wechselwerk"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "${COPYRIGHT}"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "${QUELLE}/wechselwerk-umrechnen.exe"
!ifdef FENSTER
  File "${QUELLE}/wechselwerk.exe"
!endif
  File "${QUELLE}/LIESMICH.txt"
  File "${QUELLE}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\${DEINSTALLIEREN}"

  CreateDirectory "${STARTMENUE}"
!ifdef FENSTER
  CreateShortcut "${STARTMENUE}\Wechselwerk.lnk" "$INSTDIR\wechselwerk.exe"
  !define PROGRAMMSYMBOL "$INSTDIR\wechselwerk.exe,0"
!else
  !define PROGRAMMSYMBOL "$INSTDIR\wechselwerk-umrechnen.exe,0"
!endif
  ; The tool is for the command prompt: one that opens in the program's
  ; folder, with its help.
  CreateShortcut "${STARTMENUE}\Wechselwerk umrechnen (Eingabeaufforderung).lnk" \
    "$SYSDIR\cmd.exe" '/k wechselwerk-umrechnen.exe --hilfe' \
    "$INSTDIR\wechselwerk-umrechnen.exe" 0
  CreateShortcut "${STARTMENUE}\Liesmich.lnk" "$INSTDIR\LIESMICH.txt"

  ; Shown under Settings > Apps, removable there without rights either.
  WriteRegStr HKCU "${SCHLUESSEL}" "DisplayName" "Wechselwerk"
  WriteRegStr HKCU "${SCHLUESSEL}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${SCHLUESSEL}" "Publisher" "Brennholtbank"
  WriteRegStr HKCU "${SCHLUESSEL}" "URLInfoAbout" "${BANK_URL}"
  WriteRegStr HKCU "${SCHLUESSEL}" "DisplayIcon" "${PROGRAMMSYMBOL}"
  WriteRegStr HKCU "${SCHLUESSEL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${SCHLUESSEL}" "UninstallString" '"$INSTDIR\${DEINSTALLIEREN}"'
  WriteRegStr HKCU "${SCHLUESSEL}" "QuietUninstallString" '"$INSTDIR\${DEINSTALLIEREN}" /S'
  WriteRegDWORD HKCU "${SCHLUESSEL}" "NoModify" 1
  WriteRegDWORD HKCU "${SCHLUESSEL}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${SCHLUESSEL}" "EstimatedSize" $0
SectionEnd

; Removes exactly what the installer put there. The user's settings stay:
; %APPDATA%\Wechselwerk is never touched, and a Talvo.ini someone put beside
; the programs keeps their folder.
Section "Uninstall"
  Delete "$INSTDIR\wechselwerk.exe"
  Delete "$INSTDIR\wechselwerk-umrechnen.exe"
  Delete "$INSTDIR\LIESMICH.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\${DEINSTALLIEREN}"
  RMDir "$INSTDIR"

  Delete "${STARTMENUE}\Wechselwerk.lnk"
  Delete "${STARTMENUE}\Wechselwerk umrechnen (Eingabeaufforderung).lnk"
  Delete "${STARTMENUE}\Liesmich.lnk"
  RMDir "${STARTMENUE}"

  DeleteRegKey HKCU "${SCHLUESSEL}"
SectionEnd
