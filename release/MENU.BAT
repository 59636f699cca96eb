@echo off
rem Tessarix: zeigt das Spielemenue, startet das gewaehlte Spiel und kehrt
rem danach ins Menue zurueck, bis F10 oder Esc gedrueckt wird.
rem
rem *** Die eine Zeile zum Anpassen, falls Tessarix nicht in C:\TESSARIX   ***
rem *** liegt: Laufwerk, ein Leerzeichen, Ordner. Beispiel fuer D:\MENUE:  ***
rem ***     set TXHOME=D: \MENUE                                           ***
set TXHOME=C: \TESSARIX

rem Ab hier nichts aendern. MENU.BAT ruft sich einmal selbst auf, mit
rem Laufwerk und Ordner als %1 und %2: so findet es nach jedem Spiel zurueck.
if "%2"=="" %0 %TXHOME%
:menu
if not exist %1%2\TESSARIX.COM goto fehlt
%1
cd %2
if not exist TESSARIX.INI copy BEISPIEL.INI TESSARIX.INI > NUL
TESSARIX.COM
if errorlevel 1 goto ende
if exist _RUN.BAT call _RUN.BAT
goto menu
:fehlt
echo TESSARIX.COM fehlt in %1%2.
echo Bitte in MENU.BAT die Zeile "set TXHOME=" anpassen.
:ende
set TXHOME=
