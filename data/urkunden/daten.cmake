# The documents of the court, the town chronicle of each year and the messages in bottles: keyed
# texts, scrambled, read from the game's directory on the CD. The documents hold the placeholder
# <SPIELERNAME>, whose ">" the record check would take for a new record; their keys are few and
# plain.
kord_text(urkunden/urkunden.txt cd/KORDAVIN/urkunden.txt --verwuerfelt)
kord_text(urkunden/hister.txt cd/KORDAVIN/hister.txt --verwuerfelt --schluesseltext)
kord_text(urkunden/flasche.txt cd/KORDAVIN/flasche.txt --verwuerfelt --schluesseltext)
