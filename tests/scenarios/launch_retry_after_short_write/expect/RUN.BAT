ECHO Größe
