# Fills the installer's kori.ini template as install does for a minimal installation from drive D
# into its default directory:
# cmake -DVORLAGE=TEMPLATE -DZIEL=OUT -P fuelle_vorlage.cmake
file(READ ${VORLAGE} text)
string(REPLACE ">PFAD<" "D:\\KORDAVIN\\" text "${text}")
string(REPLACE ">ZIELPFAD<" "C:\\TALVO\\KORIDEMO\\KORDAVIN\\" text "${text}")
string(REPLACE ">Resolution<" "1" text "${text}")
string(REPLACE ">Farbtiefe<" "8" text "${text}")
string(REPLACE ">RGB_Tausch<" "0" text "${text}")
string(REPLACE ">Breitbildschirm<" "1" text "${text}")
string(REPLACE ">Flicker<" "0" text "${text}")
file(WRITE ${ZIEL} "${text}")
