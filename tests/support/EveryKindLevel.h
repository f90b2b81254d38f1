#pragma once

/// A short level that holds every kind of record. Its props need the art of the themes 5 and 6
/// beside its own.
inline constexpr const char* EVERY_KIND_LEVEL = R"(
theme west
defprop martians MarsDestE width=44 height=80 upright
defprop snowman IceDestE width=50 height=76 upright
bots 2 3 4 5 6 speed=700
start
flat 1500
  prop cactus at=100
  prop martians at=200
  prop snowman at=300
  prop crow at=400
  prop saloon at=600
  prop tumbleweed at=750
  prop crate count=3 rows=2 at=950
  prop barrel at=1030
  box at=1200
  raw ZoneEnter
  hint flip
ropebridge 700
  coins
flat 500
  decor dec_lever switch=gate
  raw plank at=100% above=110 vertices=0,0;0,100 shapeH=20 physic=true graphic=true isStatic=true action=1 switch=gate
  switch gate at=0 bots
collapse 800
flat 500
  zone boost chance=0.5
  zone jump at=0 cars=3,4
seesaw 420
flat 400
  prop bomb
flat 700
  secret
  decor wild_campfire_anim
mark climb
ramp height=150 angle=30
  zone backtilt at=100% chance=0.3
drop 260
flat 1500
  upper from=100 to=1200 above=250,240,260 kick=15
  coins kind=1
flat 700
  mill switch=gate
  zone brake at=0 width=40 chance=0.5
  camera from=climb
finish
)";
