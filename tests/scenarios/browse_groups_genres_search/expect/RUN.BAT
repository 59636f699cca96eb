ECHO dig
