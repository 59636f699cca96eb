CD \DOOM
  DOOM.EXE -warp 1  
