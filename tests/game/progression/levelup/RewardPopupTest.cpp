    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
#    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
#    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
#    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
#    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
#    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
#    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
#    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
#    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
#    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
#    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
D    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
#    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
D    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
D    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
D    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
[    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
]    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
O    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
j    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
*    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
V    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
&    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
+    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
+    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
V    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
&    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
4    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
4    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
2    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
W    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
!    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
W    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
W    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
G    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
G    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
!    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
W    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
!    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
O    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
K    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
*    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
&    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
6    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
2    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
7    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
4    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
O    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
D    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
O    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
z    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
z    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
&    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
x    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
x    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
z    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
G    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
z    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
+    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
2    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
8    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
G    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
2    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
2    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
z    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
8    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
[    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
]    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
N    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
4    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
3    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
4    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
3    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
2    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
N    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
2    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
z    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
4    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
G    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
7    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
G    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
[    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
]    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
+    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
4    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
D    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
W    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
*    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
V    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
8    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
N    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
V    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
D    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
V    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
x    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
4    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
N    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
V    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
8    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
W    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
V    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
6    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
N    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
V    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
6    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
G    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
*    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
V    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
N    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
V    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
W    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
*    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
*    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
*    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
x    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
'    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
/    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
&    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
G    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
N    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
9    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
9    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
N    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
O    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
D    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
W    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
4    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
2    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
N    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
x    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
O    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
N    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
9    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
9    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
"    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
W    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
O    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
O    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
N    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
*    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
[    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
]    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
{    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
+    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
+    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
*    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
=    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
<    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
*    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
w    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
U    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
4    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
N    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
R    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
2    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
B    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
I    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
v    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
f    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
1    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
F    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
A    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
L    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
b    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
:    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
M    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
g    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
r    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
-    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
>    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
m    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
S    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
k    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
p    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
a    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
y    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
.    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
5    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
X    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
P    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
T    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
E    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
Q    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
h    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
i    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
l    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
d    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
C    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
o    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
t    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
(    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
s    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
c    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
n    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
e    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
_    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
,    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
     // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
0    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
u    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
)    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
;    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
}    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.

    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
