@echo off
rem Tessarix: zeigt das Spielemenue, startet das gewaehlte Spiel und kehrt
rem danach ins Menue zurueck, bis F10 oder Esc gedrueckt wird.
rem Liegt Tessarix nicht in C:\TESSARIX, diese zwei Zeilen anpassen:
set TXDRIVE=C:
set TXDIR=\TESSARIX
:menu
%TXDRIVE%
cd %TXDIR%
if not exist TESSARIX.INI copy BEISPIEL.INI TESSARIX.INI > NUL
TESSARIX.COM
if errorlevel 1 goto ende
if exist _RUN.BAT call _RUN.BAT
goto menu
:ende
set TXDRIVE=
set TXDIR=
