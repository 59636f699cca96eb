@echo off
rem Tessarix: zeigt das Spielemenue, startet das gewaehlte Spiel und kehrt
rem danach ins Menue zurueck, bis F10 oder Esc gedrueckt wird.
rem
rem Hier ist nichts anzupassen. MENU.BAT wird im Verzeichnis von Tessarix
rem gestartet; HIER.COM schreibt Laufwerk und Verzeichnis als SET-Zeilen in
rem _HIER.BAT, und nach jedem Spiel kehrt MENU.BAT dorthin zurueck.
if not exist TESSARIX.COM goto falsch
if not exist HIER.COM goto falsch
set TXFOLDER=
HIER.COM > _HIER.BAT
call _HIER.BAT
del _HIER.BAT
if "%TXFOLDER%"=="" goto fehler
:menu
%TXDRIVE%
cd %TXFOLDER%
if not exist TESSARIX.INI copy BEISPIEL.INI TESSARIX.INI > NUL
TESSARIX.COM
if errorlevel 1 goto ende
if exist _RUN.BAT call _RUN.BAT
goto menu
:falsch
echo Bitte zuerst ins Verzeichnis von Tessarix wechseln und dort MENU eingeben.
goto ende
:fehler
echo MENU.BAT kann sein Verzeichnis nicht bestimmen (Datentraeger voll?).
:ende
set TXDRIVE=
set TXFOLDER=
