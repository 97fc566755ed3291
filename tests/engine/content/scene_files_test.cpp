#include "engine/content/scene_files.h"

#include <gmock/gmock.h>

#include "engine/content/assets.h"
#include "engine/content/pictures.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class SceneFilesTest : public EngineTest {
 protected:
  void WriteScene(std::string_view name, std::string_view body) {
    WriteAsset(Name("assets/room/{}.xml", name), Name("<scene>\n{}</scene>", body));
  }

  void Load(std::string_view body) {
    // Many cases reuse a name such as "it" or "first". Without a restart, objects of the case
    // before would still be there.
    Restart();
    WriteScene("mod", body);
    engine().scene_files().Load("assets/room/mod");
  }
};

TEST_F(SceneFilesTest, BuildsADetachedTreeWithItsProperties) {
  WriteAsset("assets/palette.xml", R"(<palette><color name="blood" value="#f00"/></palette>)");
  Load(R"~(<obj name="room" pos="10, -20" scale="2" layer="3" crop="40 20" enabled="0" active="1">
            <spr name="key" shape="round" tint="blood" size="30 10" color="blood" rect="1 2 3 4"
                 press="room.take(7)"/>
            <text name="sign" literal="Open" font="30" align="left"/>
            <timer name="clock" time="0.5" playing="1" end="room.take(2)"/>
          </obj>
          <obj name="bar" into="interface_root"/>)~");
  // Bound only after the scene is loaded: handlers are named in the file and looked up when they
  // run.
  int taken = 0;
  engine().handlers().Bind("room.take", [&](int number) { taken += number; });

  const Object room = Obj("room");
  // With no "into", the tree has no parent until AttachTo gives it one.
  EXPECT_EQ(room.parent(), "");
  EXPECT_EQ(Obj("bar").parent(), kInterfaceRoot);
  EXPECT_THAT(room.children(), ElementsAre("key", "sign", "clock"));
  EXPECT_EQ(room.pos(), Vec2(10, -20));
  EXPECT_EQ(room.scale(), Vec2(2, 2));
  // The crop of 40 by 20 is laid around the object's centre, so its corner is at (-20, -10).
  EXPECT_EQ(room.crop(), (Rect{-20, -10, 40, 20}));
  // enabled="0" turns off input and visibility, while the separate active="1" keeps the object
  // active.
  EXPECT_TRUE(!room.input() && !room.visible() && room.active());
  EXPECT_EQ(Obj("key").picture(), "shape:round:blood:30x10");
  EXPECT_EQ(Obj("key").color(), (Color{1, 0, 0}));
  EXPECT_EQ(Obj("key").input_rect(), (Rect{1, 2, 3, 4}));
  EXPECT_EQ(Obj("sign").ShownText(), "Open");

  // The press adds 7 at once. The timer adds 2 after half a second in the level, and the sum of 9
  // after a whole second shows that it ended once; a second end would make 11.
  Obj("key").handler(Trigger::kPress)();
  room.AttachTo(kLevelRoot);
  Wait(1);
  EXPECT_EQ(taken, 9);
}

TEST_F(SceneFilesTest, OnlyWhatIsMeantForThePointerTakesInput) {
  // Objects and edits take input by default, sprites only for a reason: a drag, a pointer handler
  // or a descendant that has one. A rect deep inside counts, and so does a child's input attribute
  // even when it is 0. Plain objects and text inside do not count, nor does a timer's end, which
  // is no pointer event. The sprite's own input="0" overrules its press.
  const std::pair<std::string_view, bool> cases[] = {
      {R"(<obj name="it"/>)", true},
      {R"(<edit name="it"/>)", true},
      {R"(<spr name="it"/>)", false},
      {R"(<spr name="it"><obj><text/></obj></spr>)", false},
      {R"(<spr name="it" drag="1"/>)", true},
      {R"(<spr name="it" enter="a.b"/>)", true},
      {R"(<spr name="it" press="a.b" input="0"/>)", false},
      {R"(<spr name="it"><spr><spr rect="5 5"/></spr></spr>)", true},
      {R"(<spr name="it"><spr input="0"/></spr>)", true},
      {R"(<spr name="it"><timer end="a.b"/></spr>)", false},
  };
  for (const auto& [body, input] : cases) {
    Load(body);
    EXPECT_EQ(Obj("it").input(), input) << body;
  }
}

TEST_F(SceneFilesTest, ClipsPoseAndMoveTheChildren) {
  // Keys are written frame:value. The clip moves "lid", which comes later in the file, so names in
  // clips cannot be resolved until the whole tree is read.
  Load(R"(<anim name="box" clip="open" frame="15" playing="1" into="level_root">
            <clip name="shut"/>
            <clip name="open"><move obj="lid" pos="0:0,0 30:10,-20" scale="0:1 30:3"/></clip>
            <spr name="lid"/>
          </anim>)");
  // Frame 15 is half of 30, so the lid is halfway to (10, -20) as soon as the scene is loaded,
  // before any time passes.
  EXPECT_EQ(Obj("lid").pos(), Vec2(5, -10));
  Wait(0.6);
  EXPECT_EQ(Obj("lid").pos(), Vec2(10, -20));
  EXPECT_EQ(Obj("lid").scale(), Vec2(3, 3));
  EXPECT_FALSE(Obj("box").playing());
  EXPECT_THAT(UnknownNamesSeen(), IsEmpty());
}

TEST_F(SceneFilesTest, TemplatesTakeParametersAttributesAndChildren) {
  WriteAsset("assets/templates/shared.xml", R"(<templates>
      <template name="thing" size="64" glow="$size" pic="">
        <spr name="spr_$name" size="$size" pic="$pic" shape="disc" layer="1">
          <obj name="${name}_inside" rect="$glow $glow"><slot/></obj>
        </spr>
      </template></templates>)");
  // "key" passes through small to thing, where size 8 replaces 64. The default glow="$size" is
  // filled in afterwards and so is 8 as well, which gives the 8 by 8 rect. The label goes through
  // both slots and ends up in key_inside. The two unnamed things must load side by side without a
  // clash of names.
  Load(R"(<template name="small" size="5"><thing name="$name" size="8"><slot/></thing></template>
          <template name="plain"><obj/></template>
          <repeat each="a">
            <small name="key" layer="4"><text name="label_$item" literal="$$5"/></small>
          </repeat>
          <thing/><thing/>
          <plain name="box"><obj name="content"/></plain>)");

  EXPECT_EQ(Obj("spr_key").picture(), "shape:disc:white:8x8");
  // "layer" is no parameter of the template, so it goes to the first object and replaces the 1
  // written there.
  EXPECT_EQ(Obj("spr_key").layer(), 4);
  EXPECT_EQ(Obj("key_inside").input_rect(), Rect::Centred({8, 8}));
  EXPECT_EQ(Obj("label_a").parent(), "key_inside");
  // A doubled dollar sign stands for one plain dollar sign.
  EXPECT_EQ(Obj("label_a").text(), "$5");
  // "plain" has no slot, so the child is put into its first object.
  EXPECT_EQ(Obj("content").parent(), "box");
}

TEST_F(SceneFilesTest, RepeatsLayOutGridsAndIncludesJoinFiles) {
  WriteScene("zone", R"(<repeat each="x y" step="0 9"><tile name="$item$i"/></repeat>)");
  Load(R"(<template name="tile"><obj pos="1 1"/></template>
          <obj name="room">
            <repeat count="3" from="0" pos="100 0" step="10 0" columns="2" row_step="0 40">
              <tile name="t$i"/>
            </repeat>
            <include path="assets/room/zone"/>
          </obj>)");

  // The first repeat counts from 0 as told, the included one from 1 by default, hence x1 and y2.
  // The included file uses "tile", which only the including file defines.
  EXPECT_THAT(Obj("room").children(), ElementsAre("t0", "t1", "t2", "x1", "y2"));
  // The repeat's offset is added to the tile's own (1, 1). t1 is in the second column, 100 + 10 +
  // 1 = 111; t2 starts the second row, 100 + 1 = 101 across and 40 + 1 = 41 down.
  EXPECT_EQ(Obj("t1").pos(), Vec2(111, 1));
  EXPECT_EQ(Obj("t2").pos(), Vec2(101, 41));
  EXPECT_EQ(Obj("y2").pos(), Vec2(1, 10));
}

TEST_F(SceneFilesTest, ARealFileReplacesAStandIn) {
  WriteAsset("assets/room/key.png", "");
  Load(R"(<spr name="key" icon="key"/>
          <spr name="sign" size="30 10"><svg><circle r="4"/></svg></spr>
          <picture path="assets/items/coin" shape="disc" size="20"/>)");

  // The picture is found by the object's name in the scene's folder, and the file there takes the
  // place of the icon.
  EXPECT_EQ(Obj("key").picture(), "assets/room/key");
  EXPECT_EQ(engine().pictures().Get(Obj("sign").picture())->size(), Vec2(30, 10));
  EXPECT_TRUE(engine().pictures().Exists("assets/items/coin"));
  // A picture declared in a scene file lasts only until the pictures are cleared.
  engine().pictures().Clear();
  EXPECT_FALSE(engine().pictures().Exists("assets/items/coin"));
}

TEST_F(SceneFilesTest, AFileMayBeLoadedAgainButNotTakeAnotherFilesName) {
  WriteScene("other", R"(<obj name="room"/>)");
  Load(R"(<obj name="room"><obj name="door"/></obj>)");
  // A file loaded again finds its own names in use and must not take them for duplicates.
  engine().scene_files().Load("assets/room/mod");
  EXPECT_THROW(engine().scene_files().Load("assets/room/other"), ContentError);
  // The refused file has not disturbed the room that was there first.
  EXPECT_THAT(Obj("room").children(), ElementsAre("door"));
  EXPECT_THROW(engine().scene_files().Load("assets/room/missing"), ContentError);
}

TEST_F(SceneFilesTest, AMistakeNamesItsLineAndBuildsNothing) {
  // The nested repeat would make 60000 * 60000 = 3.6 billion copies, so it has to be refused
  // before any building starts. In the "out of order" case the key for frame 5 stands before the
  // one for frame 2.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(<obj pos=1/>)", "attribute"},
      {R"(<sprite/>)", "unknown tag <sprite>"},
      {R"(<obj wrap="3"/>)", "unknown attribute 'wrap'"},
      {R"(<obj name="first"/>)", "duplicate name 'first'"},
      {R"(<obj pos="1"/>)", "bad value pos"},
      {R"(<obj alpha="nan"/>)", "bad value alpha"},
      {R"(<text font="1e9"/>)", "bad value font"},
      {R"(<text outline="5000"/>)", "bad value outline"},
      {R"(<repeat count="60000"><repeat count="60000"/></repeat>)", "bad value count"},
      {R"(<obj visible="yes"/>)", "bad value visible"},
      {R"(<obj color="#12345g"/>)", "unknown colour"},
      {R"(<spr icon="key" tint="puce"/>)", "unknown colour 'puce'"},
      {R"(<spr shape="blob"/>)", "unknown shape 'blob'"},
      {R"(<spr><svg/></spr>)", "needs a size"},
      {R"(<spr size="9"><svg><text/></svg></spr>)", "<text> cannot be drawn"},
      {R"(<obj press="a.b(1"/>)", "bad value press"},
      {R"(<obj into="nowhere"/>)", "no object 'nowhere'"},
      {R"(<obj name="$x"/>)", "unknown parameter '$x'"},
      {R"(<anim clip="x"/>)", "unknown clip 'x'"},
      {R"(<anim><clip name="a"><move obj="x" alpha="0:1"/></clip></anim>)", "no object 'x'"},
      {R"(<anim><clip name="a"><move obj="first" x="5:1 2:0"/></clip></anim>)", "out of order"},
      {R"(<template name="loop"><loop/></template><loop/>)", "contains itself"},
      {R"(<include path="assets/room/none"/>)", "no scene file"},
  };
  for (const auto& [body, complaint] : cases) {
    const std::string scene = Name("<obj name=\"first\"/>\n{}\n", body);
    EXPECT_THAT([&] { Load(scene); }, ThrowsMessage<ContentError>(AllOf(
                                          HasSubstr("room/mod.xml:3: "), HasSubstr(complaint))));
    EXPECT_FALSE(Obj("first").Exists()) << body;
  }
}

// The use sets the first object's attributes, but what the template writes is the template's.
TEST_F(SceneFilesTest, AMistakeInATemplateNamesTheTemplatesOwnLine) {
  WriteAsset("assets/templates/shared.xml", R"(<templates>
      <template name="odd"><sprite/></template>
      <template name="deep"><obj>
        <sprite/></obj></template>
      <template name="plain"><obj/></template>
    </templates>)");
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<odd/>", "templates/shared.xml:2: unknown tag <sprite>"},
      {R"(<odd name="x" pos="1 1"/>)", "templates/shared.xml:2: unknown tag <sprite>"},
      {"<deep/>", "templates/shared.xml:4: unknown tag <sprite>"},
      {R"(<template name="local">
          <sprite/></template><local/>)",
       "room/mod.xml:4: unknown tag <sprite>"},
      {R"(<plain wrap="3"/>)", "room/mod.xml:3: unknown attribute 'wrap'"},
  };
  for (const auto& [body, complaint] : cases) {
    const std::string scene = Name("<obj name=\"first\"/>\n{}\n", body);
    EXPECT_THAT([&] { Load(scene); }, ThrowsMessage<ContentError>(HasSubstr(complaint))) << body;
  }
}

}  // namespace
}  // namespace wh
