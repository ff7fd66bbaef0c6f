"""Writing level templates from a short description: scene objects, clips as timelines, stages.

A clip here is a timeline: every action starts from the clip's start callback with its own delay, and
one last empty action, at the clip's length, ends the clip. That keeps a clip readable as "at 1.2 s,
Kelo jumps" and its length in one place.
"""

import json
from pathlib import Path

# The ink of the art (tools/art/common.py), for texts drawn over it.
INK = "#3B2A3F"

# Where `Level.save` writes; the entry point may change it.
assets = Path(__file__).resolve().parent.parent.parent / "assets"
written = []


def one_line(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def level_json(value, width=110, level=0):
    """JSON as the shipped levels are laid out: what fits on a line stays on it, short members share lines."""
    pad = "  " * level
    text = one_line(value)
    if len(text) + len(pad) <= width or not isinstance(value, (dict, list)) or not value:
        return text
    inner = "  " * (level + 1)
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + level_json(v, width, level + 1) for v in value) + "\n" + pad + "]"
    lines, line = [], ""
    for key, v in value.items():
        entry = f"{json.dumps(key)}: {one_line(v)}"
        if len(inner) + len(entry) + 1 > width:
            lines += [line] if line else []
            line = ""
            lines.append(f"{json.dumps(key)}: {level_json(v, width, level + 1)}")
        elif line and len(inner) + len(line) + len(entry) + 3 <= width:
            line += ", " + entry
        else:
            lines += [line] if line else []
            line = entry
    lines += [line] if line else []
    return "{\n" + ",\n".join(inner + l for l in lines) + "\n" + pad + "}"


def call(target, component, method, arg=None):
    c = {"target": target if isinstance(target, str) else target.ref, "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


class Obj:
    """A scene object of the level: a node of the template's tree."""

    def __init__(self, name, parent=None, position=None, scale=None, rotation=None, active=True):
        self.name, self.parent = name, parent
        self.node = {"name": name}
        if not active:
            self.node["active"] = False
        for key, value in (("position", position), ("rotation", rotation), ("scale", scale)):
            if value is not None:
                self.node[key] = list(value)
        self.children = []
        if parent is not None:
            parent.children.append(self)

    @property
    def path(self):
        return self.name if self.parent is None or self.parent.parent is None else f"{self.parent.path}/{self.name}"

    @property
    def ref(self):
        return "@" + self.path if self.parent is not None else "@"

    def add(self, component):
        self.node.setdefault("components", []).append(component)
        return self

    def child(self, name, **kw):
        return Obj(name, self, **kw)

    def tree(self):
        out = dict(self.node)
        if self.children:
            out["children"] = [c.tree() for c in self.children]
        return out


# --- actions: each helper gives an action's fields; a clip's `at` gives it its start ------------------

def refs(objs):
    return [o.ref for o in (objs if isinstance(objs, (list, tuple)) else [objs])]


def move(obj, to, t, ease=None):
    return {"actionType": "Move", "goTarget": refs(obj), "valueVectorTo": list(to), "timeAction": t, **_ease(ease)}


def move_by(obj, by, t, ease=None):
    return {"actionType": "MoveBy", "goTarget": refs(obj), "valueVectorTo": list(by), "timeAction": t, **_ease(ease)}


def scale(obj, to, t, ease=None):
    to = [to, to, 1] if isinstance(to, (int, float)) else to
    return {"actionType": "Scale", "goTarget": refs(obj), "valueVectorTo": list(to), "timeAction": t, **_ease(ease)}


def jump(obj, to, power, hops, t):
    return {"actionType": "Jump", "goTarget": refs(obj), "valueVectorTo": list(to), "jumpPower": power,
            "numJump": hops, "timeAction": t}


def rotate(obj, degrees, t, ease=None):
    return {"actionType": "Rotation", "goTarget": refs(obj), "valueVectorTo": [0, 0, degrees], "timeAction": t, **_ease(ease)}


def place(obj, position, size=1, degrees=0):
    """Position, scale and angle at once: what a stage sets up again when a failed stage is continued."""
    size = [size, size, 1] if isinstance(size, (int, float)) else size
    return {"actionType": "Init", "goTarget": refs(obj), "valueVectorTo": list(position), "valueVectorTo2": list(size),
            "valueVectorTo3": [0, 0, degrees]}


def show(objs, on=True):
    return {"actionType": "Active", "goTarget": refs(objs), "valueBoolTo": on}


def hide(objs):
    return show(objs, False)


def fade(sprites, alpha, t, ease=None):
    return {"actionType": "Fade", "LstSprite": refs(sprites), "valueFloatTo": alpha, "timeAction": t, **_ease(ease)}


def fade_scene(t=0.75):
    return {"actionType": "FadeScene", "timeAction": t}


def zoom(camera, offset, t):
    return {"actionType": "ZoomCamera", "currentCamera": camera.ref, "valueFloatTo": offset, "timeAction": t}


def shake(obj, strength, t, vibrato=30, randomness=90):
    return {"actionType": "Shake", "goCamera": obj.ref, "valueVectorTo": list(strength), "timeAction": t,
            "vibrato": vibrato, "randomness": randomness}


def layer(objs, order):
    return {"actionType": "ChangeOrderLayer", "goTarget": refs(objs), "valueIntTo": order}


def fade_spine(skeleton, alpha, t):
    return {"actionType": "FadeSpine", "animationGO": skeleton.ref, "valueFloatTo": alpha, "timeAction": t}


def kill_all():
    return {"actionType": "KillAll"}


def anim(skeleton, name, t=0.0, once=False, speed=1):
    a = {"actionType": "Anim", "animationGO": skeleton.ref, "nameAnim": name, "isSetMixForAnim": True}
    if once:
        a["animType"] = "End"
    if t:
        a["timeAction"] = t
    if speed != 1:
        a["timeScaleAnim"] = speed
    return a


def walk(skeleton, to, t, name="walk", ease=None):
    return {"actionType": "MoveCombo", "animationGO": skeleton.ref, "nameAnim": name, "isSetMixForAnim": True,
            "valueVectorTo": list(to), "timeAction": t, **_ease(ease)}


def skin(skeleton, name):
    return {"actionType": "ChangeSkinAnim", "animationGO": skeleton.ref, "nameSkin": name}


def stop(action):
    return {"actionType": "StopAction", "targetAction": action.ref}


def sfx(clip):
    return {"actionType": "SoundIsExist", "soundClip": "Audio/" + clip}


def sfx_repeat(clip, times, every):
    return {"actionType": "SoundRepeat", "soundClip": "Audio/" + clip, "valueIntTo": times, "timeAction": every}


def music(clip):
    return {"actionType": "PlaySoundBg", "soundClip": "Audio/" + clip}


def music_back():
    return {"actionType": "ReturnSoundBg"}


def _ease(ease):
    return {"easeType": ease} if ease else {}


def n_active(o):
    return o.node.get("active", True)


class Clip(Obj):
    """A clip: a timeline of actions that ends at a given time."""

    def __init__(self, parent, name, clip_type, **fields):
        super().__init__(name, parent)
        self.component = {"type": "ClipController", "clipType": clip_type, **fields}
        self.add(self.component)
        self.starts = []
        self.length = None

    def at(self, time, action, name=None):
        """Starts `action` at `time` seconds into the clip; returns its object."""
        label = name or self._label(action)
        obj = self.child(label)
        kind = {"type": "ActionController", "actionType": action["actionType"]}
        delay = round(time + action.get("timeDelay", 0), 3)
        rest = {k: v for k, v in action.items() if k not in ("actionType", "timeDelay")}
        obj.add({**kind, **({"timeDelay": delay} if delay else {}), **rest})
        self.starts.append(call(obj, "ActionController", "OnAction"))
        return obj

    def pop(self, time, obj, size=1, t=0.35):
        """`obj` appears at `time`, growing from nothing with a little overshoot."""
        self.at(time, scale(obj, 0, 0), name=self._unique(f"Pop{obj.name}"))
        self.at(time, show(obj), name=self._unique(f"Pop{obj.name}On"))
        self.at(time + 0.02, scale(obj, size, t, "OutBack"), name=self._unique(f"Pop{obj.name}Grow"))

    def reset(self, *objs):
        """At the clip's start, puts each object back as the level authored it: where a continued stage
        finds what its failure moved, hid or shrank."""
        for o in objs:
            n = o.node
            self.at(0, {"actionType": "Init", "goTarget": [o.ref], "valueVectorTo": n.get("position", [0, 0]),
                        "valueVectorTo2": n.get("scale", [1, 1, 1]), "valueVectorTo3": n.get("rotation", [0, 0, 0])},
                    name=self._unique(f"Reset{o.name}"))
        shown = [o for o in objs if n_active(o)]
        hidden = [o for o in objs if not n_active(o)]
        if shown:
            self.at(0, show(shown), name=self._unique("ResetShown"))
        if hidden:
            self.at(0, hide(hidden), name=self._unique("ResetHidden"))

    def focus(self, *objs):
        """A wrong item's gag happens at `objs`: the framing check holds them in view for the last
        second before the fail popup and clear of the popup's panels."""
        self.add({"type": "Focus", "objects": refs(list(objs))})
        return self

    def end(self, time, then=()):
        """The clip ends at `time`; `then` are further calls made at that moment."""
        self.length = time
        done = self.child("End")
        fields = {"type": "ActionController", "actionType": "Active"}
        if time:
            fields["timeDelay"] = round(time, 3)
        fields["CallBackEvent"] = [call(self, "ClipController", "OnEndClip"), *then]
        done.add(fields)
        self.starts.append(call(done, "ActionController", "OnAction"))

    def _label(self, action):
        kind = action["actionType"]
        target = action.get("goTarget") or action.get("LstSprite") or [action.get("animationGO") or action.get("goCamera")
                                                                         or action.get("currentCamera") or action.get("soundClip") or ""]
        who = (target[0] or "").split("/")[-1].lstrip("@") if target else ""
        return self._unique(kind + who)

    def _unique(self, label):
        taken = {c.name for c in self.children}
        n, name = 2, label
        while name in taken:
            name, n = f"{label}{n}", n + 1
        return name

    def tree(self):
        if self.length is None:
            raise ValueError(f"clip {self.path} has no end")
        self.component["eventStartCall"] = self.starts
        return super().tree()


class Stage(Obj):
    def __init__(self, level, index):
        super().__init__(f"Stage{index + 1}", level.root)
        self.index = index
        self.items = []
        self.focused = []
        self.intro = Clip(self, "Intro", "StageIntro")

    def focus(self, *objs):
        """What the stage is about, the hero and the problem: the framing check holds them wholly on
        screen and clear of the cards, the top bar and the banner at the choice, on every shape."""
        self.focused = list(objs)
        return self

    def gag(self, item, *objs):
        """Where the gag of wrong item `item` happens (see `Clip.focus`)."""
        clip = next((c for c, _ in self.items if c.name == item), None)
        if clip is None or clip.component["clipType"] != "Fail":
            raise ValueError(f"{self.path}: no wrong item named {item}")
        clip.focus(*objs)
        return self

    def item(self, name, picture, right, save_him=True, fade_next=False):
        """A choice: its clip is a Pass clip when `right`, else a Fail clip."""
        fields = {} if right else {"isSaveHim": save_him}
        if right and fade_next:
            fields["isFadeNextStage"] = True
        clip = Clip(self, name, "Pass" if right else "Fail", **fields)
        self.items.append((clip, picture))
        return clip

    def tree(self):
        self.node["components"] = [{
            "type": "StageController", "id": self.index,
            "lstChooseItem": [{"clipControl": c.ref, "spriteItem": p} for c, p in self.items],
            "stageIntroClip": self.intro.ref,
            "eventStartClip": [call(self, "StageController", "StartIntroClip")],
        }]
        if self.focused:
            self.node["components"].append({"type": "Focus", "objects": refs(self.focused)})
        return super().tree()


class Level:
    def __init__(self, number, sky="#000000"):
        self.number = number
        self.root = Obj(f"Level{number}")
        self.camera = self.root.child("Camera", position=[0, 0, -10])
        self.camera.add({"type": "Camera", "orthographicSize": 9.6, "backgroundColor": sky})
        self.cast = self.root.child("Characters")
        self.stages = []
        self.story = None
        self.intro = None
        self.skeletons, self.lupins = [], []
        self.captions = None

    def sprite(self, name, sprite, position=None, order=0, parent=None, active=True, scale=None, rotation=None,
               alpha=None, background=False):
        o = (parent or self.root).child(name, position=position, scale=scale, rotation=rotation, active=active)
        r = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}
        if alpha is not None:
            r["color"] = [1, 1, 1, alpha]
        o.add(r)
        if background:
            o.add({"type": "BackgroundController"})
        return o

    def skeleton(self, name, data, position, order, anim="idle", skin=None, lupin=False, parent=None, active=True,
                 scale=None):
        o = (parent or self.root).child(name, position=position, active=active, scale=scale)
        s = {"type": "SceneSkeleton", "skeletonData": data, "startingAnimation": anim}
        if skin:
            s["initialSkinName"] = skin
        o.add(s)
        o.add({"type": "SortingGroup", "sortingOrder": order})
        self.skeletons.append(o)
        if lupin:
            self.lupins.append(o)
        return o

    def loop(self, name, tiles, spacing, seconds, order, position, vertical=False, alpha=None, active=True,
             parent=None):
        """A strip of tiles that scrolls without end from the level's start."""
        strip = (parent or self.root).child(name, position=position, active=active)
        for i, tile in enumerate(tiles):
            self.sprite(f"Tile{i}", tile, order=order, parent=strip, alpha=alpha)
        runner = (parent or self.root).child(name + "Loop")
        runner.add({"type": "ActionLoopController", "PlayOnAwake": True,
                    "CallBackEvent": [call(runner, "ActionController", "OnAction")]})
        runner.add({"type": "ActionController", "actionType": "BgLoopY" if vertical else "BgLoop", "goCamera": strip.ref,
                    "valueFloatTo": spacing, "timeAction": seconds, "valueIntTo": -1})
        return strip

    def caption(self, name, key, position=(0, 560), size=(800, 140), font_size=52, color=INK, args=(),
                backing="Sprites/UI/NoticeBg"):
        """A line the player reads (speech or a caption): the catalogue text `key`, which every file of
        assets/Languages/ gives ("level13.kelo.hello"), on a `backing` picture (None: bare text), hidden
        until a clip shows it (`show`, `hide`). It lies on the level's own canvas, drawn over the scene
        and under the game's bars and cards; `position` and `size` are canvas units, 1080 across the
        screen, (0, 0) its centre."""
        if self.captions is None:
            self.captions = self.root.child("Captions")
            self.captions.add({"type": "RectTransform"})
            self.captions.add({"type": "Canvas", "sortingOrder": -1})
            self.captions.add({"type": "CanvasScaler", "referenceResolution": [1080, 2280], "matchWidthOrHeight": 0,
                               "referencePixelsPerUnit": 100})
        line = self.captions.child(name, position=position, active=False)
        line.add({"type": "RectTransform", "sizeDelta": list(size)})
        if backing:
            line.add({"type": "Image", "sprite": backing, "raycastTarget": False})
        text = {"type": "Text", "key": key, "fontSize": font_size, "bold": True, "color": color}
        if args:
            text["args"] = list(args)
        # Inset from the backing's rounded ends.
        line.child("Text").add({"type": "RectTransform", "sizeDelta": [size[0] - 80, size[1]]}).add(text)
        return line

    def aim(self, y):
        """Centres the view `y` units above the level's origin (below when negative): a scene whose
        ground lies low is lifted clear of the choice cards on wide screens. The backdrop must reach
        as far past the bottom of the tallest screen."""
        self.camera.node["position"] = [0, y, -10]

    def open_with_story(self):
        """The level opens with a story: its intro clip, then the story action clip the player taps into."""
        self.story = self.root.child("Story")
        self.story_intro = Clip(self.story, "Intro", "StoryIntro")
        self.story_action = Clip(self.story, "Action", "StoryAction")
        return self.story_intro, self.story_action

    def start_first_stage(self):
        """The call that leads from the story into the first stage."""
        return call("@Stage1", "StageController", "OnStartStage")

    def level_intro(self):
        self.intro = Clip(self.root, "Intro", "LevelIntro")
        return self.intro

    def stage(self):
        s = Stage(self, len(self.stages))
        self.stages.append(s)
        return s

    def tree(self):
        controller = {"type": "LevelController", "cameraLevel": self.camera.ref, "countStageShowInLevel": len(self.stages),
                      "currentStage": 0}
        if self.story:
            controller["storyActionClip"] = self.story_action.ref
            controller["eventStartCallStage"] = [call(self.story, "StoryStageController", "OnStartStage")]
            self.story.node["components"] = [{
                "type": "StoryStageController",
                "storyStartEvent": [call(self.story_intro, "ClipController", "OnPlayClip")],
                "levelStartEvent": [call(self.intro, "ClipController", "OnPlayClip")]}]
        else:
            controller["eventStartCallStage"] = [call(self.intro, "ClipController", "OnPlayClip")]
        self.root.node["components"] = [controller]
        self.cast.node["components"] = [{"type": "KeloCharacterController", "lstAnimation": refs(self.skeletons),
                                         "lupins": refs(self.lupins)}]
        # Each pass leads to the following stage.
        for s, following in zip(self.stages, self.stages[1:] + [None]):
            for clip, _ in s.items:
                if clip.component["clipType"] == "Pass" and following:
                    clip.component["nextStage"] = following.ref
        return self.root.tree()

    def save(self):
        rel = f"LevelNormal/Level{self.number}.json"
        file = assets / rel
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(level_json(self.tree()) + "\n")
        written.append(rel)
