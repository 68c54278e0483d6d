Profile3=Coated 1
Profile9=Nowhere
Profile1=Gloss
=novalue
nokey
•\=•\
