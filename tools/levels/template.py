"""Building level templates: scene objects, clips made of steps of chained actions, and stages.

A clip is a list of steps. A step is a list of tracks that start together; a track is one action,
or a list of actions that run one after the other. The step's first track leads: when its last
action reports, the next step starts, and after the last step the clip ends. So a lead must report
exactly once: one target for the types that report once per target, and never a type that does
not report at all (the sound types, an endless background loop).

Objects are named by their paths from the level's root ("Desert/Sun"); references take an "@".
"""

from common import compact_json, save

ONCE_PER_TARGET = {"Move", "Scale", "Jump", "Init"}
SILENT = {"SoundIsExist", "SoundRepeat", "PlaySoundBg", "ReturnSoundBg"}


def ref(path):
    return path if path.startswith("@") else "@" + path


def call(target, component, method, arg=None):
    c = {"target": ref(target), "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


# --- actions: the fields of one ActionController ------------------------------------------------

def action(kind, **fields):
    return {"actionType": kind, **{k: v for k, v in fields.items() if v is not None}}


def _timing(t, delay, ease):
    return {"timeAction": t or None, "timeDelay": delay or None, "easeType": ease}


def move(target, to, t, ease=None, delay=0):
    return action("Move", goTarget=[ref(target)], valueVectorTo=list(to), **_timing(t, delay, ease))


def move_by(target, by, t, ease=None, delay=0):
    return action("MoveBy", goTarget=[ref(target)], valueVectorTo=list(by), **_timing(t, delay, ease))


def scale(target, to, t, ease=None, delay=0):
    s = [to, to, 1] if isinstance(to, (int, float)) else list(to)
    return action("Scale", goTarget=[ref(target)], valueVectorTo=s, **_timing(t, delay, ease))


def jump(target, to, power, t, jumps=1, ease=None, delay=0):
    return action("Jump", goTarget=[ref(target)], valueVectorTo=list(to), jumpPower=power, numJump=jumps,
                  **_timing(t, delay, ease))


def rotate(target, angle, t, ease=None, delay=0):
    return action("Rotation", goTarget=[ref(target)], valueVectorTo=[0, 0, angle], **_timing(t, delay, ease))


def fade(sprites, alpha, t, ease=None, delay=0):
    return action("Fade", LstSprite=[ref(s) for s in sprites], valueFloatTo=alpha, **_timing(t, delay, ease))


def show(targets, on=True, after=0, delay=0):
    """Shows or hides the targets; reports `after` seconds later (with no targets, a plain wait)."""
    return action("Active", goTarget=[ref(t) for t in targets], valueBoolTo=on, timeAction=after or None,
                  timeDelay=delay or None)


def hide(targets, after=0, delay=0):
    return show(targets, False, after, delay)


def wait(t):
    return show([], False, t)


def place(target, pos, size=1, angle=0, delay=0):
    """Puts an object at once (a stage's reset): position, uniform scale and angle."""
    return action("Init", goTarget=[ref(target)], valueVectorTo=list(pos), valueVectorTo2=[size, size, 1],
                  valueVectorTo3=[0, 0, angle], timeAction=0.01, timeDelay=delay or None)


def anim(skeleton, name, t=0, loop=True, speed=None, delay=0, track1=None):
    a = action("Anim", animationGO=ref(skeleton), nameAnim=name, animType="Loop" if loop else "End",
               isSetMixForAnim=True, timeAction=t or None, timeScaleAnim=speed, timeDelay=delay or None)
    if track1:
        a.update(HaveAnimTrack1=True, nameAnimTrack1=track1)
    return a


def walk(skeleton, to, t, name="walk", size=None, ease=None, delay=0):
    """The skeleton plays `name` while it moves (and scales) to `to`; done on arrival."""
    a = action("MoveCombo", animationGO=ref(skeleton), nameAnim=name, animType="Loop", isSetMixForAnim=True,
               valueVectorTo=list(to), **_timing(t, delay, ease))
    if size is not None:
        a["valueVectorTo2"] = [size[0], size[1], 1] if isinstance(size, (list, tuple)) else [size, size, 1]
    return a


def fade_skeleton(skeleton, alpha, t, delay=0):
    return action("FadeSpine", animationGO=ref(skeleton), valueFloatTo=alpha, timeAction=t, timeDelay=delay or None)


def skin(skeleton, name, after=0.1, delay=0):
    return action("ChangeSkinAnim", animationGO=ref(skeleton), nameSkin=name, timeAction=after, timeDelay=delay or None)


def reorder(targets, value, delay=0):
    return action("ChangeOrderLayer", goTarget=[ref(t) for t in targets], valueIntTo=value, timeDelay=delay or None)


def shake(target, strength, t, vibrato=30, delay=0):
    s = list(strength) + [0] * (3 - len(strength))
    return action("Shake", goCamera=ref(target), valueVectorTo=s, vibrato=vibrato, **_timing(t, delay, None))


def zoom(camera, offset, t, delay=0):
    return action("ZoomCamera", currentCamera=ref(camera), valueFloatTo=offset, timeAction=t, timeDelay=delay or None)


def fade_scene(t=0.8, delay=0):
    return action("FadeScene", timeAction=t, timeDelay=delay or None)


def kill_all_tweens(after=0.1, delay=0):
    return action("KillAll", timeAction=after, timeDelay=delay or None)


def stop(target_action, after=0, delay=0):
    return action("StopAction", targetAction=ref(target_action), timeAction=after or None, timeDelay=delay or None)


def loop_strip(root, spacing, t, cycles=-1, vertical=False, delay=0):
    return action("BgLoopY" if vertical else "BgLoop", goCamera=ref(root), valueFloatTo=spacing, valueIntTo=cycles,
                  timeAction=t, timeDelay=delay or None)


def sound_mark(kind):
    """One of the sound action types, which load and do nothing: marks where a sound would loop or
    the music would change."""
    assert kind in SILENT
    return action(kind)


def pop(target, size=1, t=0.35, delay=0):
    """Grows a hidden object out of nothing: a track of three actions."""
    return [scale(target, 0, 0, delay=delay), show([target]), scale(target, size, t, "OutBack")]


def sfx(level_sound):
    """A sound effect of the level (see Level.sound), started with its step."""
    return {"call": call(level_sound, "SfxPlayer", "Play")}


def restart(action_path):
    """Starts an action placed elsewhere in the level (a background loop after a KillAll) with the step."""
    return {"call": call(action_path, "ActionController", "OnAction")}


# --- the level -------------------------------------------------------------------------------------

class Level:
    def __init__(self, number, background, cells):
        self.number = number
        self.name = f"Level{number}"
        self.controller = {"type": "LevelController", "cameraLevel": "@Camera", "countStageShowInLevel": cells,
                           "currentStage": 0}
        self.root = {"name": self.name, "components": [self.controller], "children": []}
        self.objects = {"": self.root}
        self.add("Camera", position=[0, 0, -10],
                 components=[{"type": "Camera", "orthographicSize": 9.6, "backgroundColor": background}])
        self.stages = []
        self.animated = []
        self.lupins = []

    # Objects.
    def add(self, path, components=(), active=True, position=None, scale=None, rotation=None):
        parent, _, name = path.rpartition("/")
        node = {"name": name}
        if not active:
            node["active"] = False
        for key, value in (("position", position), ("rotation", rotation), ("scale", scale)):
            if value is not None:
                node[key] = list(value)
        if components:
            node["components"] = list(components)
        self.objects[parent].setdefault("children", []).append(node)
        self.objects[path] = node
        return path

    def group(self, path, active=True, position=None):
        return self.add(path, active=active, position=position)

    def sprite(self, path, image, order, pos=None, size=None, active=True, background=False, angle=None):
        comps = [{"type": "SpriteRenderer", "sprite": image, "sortingOrder": order}]
        if background:
            comps.append({"type": "BackgroundController"})
        scale = None if size is None else ([size, size, 1] if isinstance(size, (int, float)) else list(size))
        rotation = None if angle is None else [0, 0, angle]
        return self.add(path, comps, active, pos, scale, rotation)

    def prop(self, path, image, order, pos):
        """A picture that pops up later: hidden, at scale 0."""
        return self.sprite(path, image, order, pos, size=[0, 0, 1], active=False)

    def character(self, path, data, order, pos, animation="idle", skin=None, size=None, lupin=False, active=True):
        comp = {"type": "SceneSkeleton", "skeletonData": data, "startingAnimation": animation}
        if skin:
            comp["initialSkinName"] = skin
        self.add(path, [comp, {"type": "SortingGroup", "sortingOrder": order}], active, pos,
                 None if size is None else [size, size, 1])
        self.animated.append(ref(path))
        if lupin:
            self.lupins.append(ref(path))
        return path

    def strip(self, path, image, tiles, spacing, order, t, position=None, vertical=False, active=True):
        """A scrolling strip of `tiles` copies of `image`, started with the level, endless."""
        self.group(path, active, position)
        for i in range(tiles):
            self.sprite(f"{path}/Tile{i}", image, order)
        loop = path + "Loop"
        self.add(loop, [{"type": "ActionLoopController", "PlayOnAwake": True,
                         "CallBackEvent": [call(loop, "ActionController", "OnAction")]},
                        {"type": "ActionController", **loop_strip(path, spacing, t, vertical=vertical)}], active)
        return loop

    def sound(self, name, clip, volume=None):
        """A sound effect object under Sounds/; `sfx(...)` starts it in a step."""
        if "Sounds" not in self.objects:
            self.group("Sounds")
        comp = {"type": "SfxPlayer", "clip": clip}
        if volume is not None:
            comp["volume"] = volume
        return self.add(f"Sounds/{name}", [comp])

    # Clips.
    def clip(self, path, kind, steps, next_stage=None, fade=False, save_him=True, then=()):
        comp = {"type": "ClipController", "clipType": kind}
        if next_stage:
            comp["nextStage"] = ref(next_stage)
        if fade:
            comp["isFadeNextStage"] = True
        if not save_him:
            comp["isSaveHim"] = False
        self.add(path, [comp])
        names = {}
        built = []  # per step: (start calls, lead's last action node)
        for s, step in enumerate(steps):
            starts, lead_end = [], None
            for k, track in enumerate(step):
                if isinstance(track, dict) and "call" in track:
                    starts.append(track["call"])
                    continue
                chain = track if isinstance(track, list) else [track]
                nodes = []
                for a in chain:
                    base = a["actionType"]
                    names[base] = names.get(base, 0) + 1
                    node_path = f"{path}/{base}{names[base]}"
                    self.add(node_path, [{"type": "ActionController", **a}])
                    nodes.append((node_path, a))
                for (p, _), (q, _) in zip(nodes, nodes[1:]):
                    self._then(p, call(q, "ActionController", "OnAction"))
                starts.append(call(nodes[0][0], "ActionController", "OnAction"))
                if lead_end is None:
                    self._check_lead(path, s, nodes[-1][1])
                    lead_end = nodes[-1][0]
            assert lead_end, f"{path}: step {s + 1} has no action to lead it"
            built.append((starts, lead_end))
        comp["eventStartCall"] = built[0][0]
        for (_, end), (starts, _) in zip(built, built[1:]):
            for c in starts:
                self._then(end, c)
        self._then(built[-1][1], call(path, "ClipController", "OnEndClip"))
        for c in then:
            self._then(built[-1][1], c)
        return path

    def _then(self, action_path, c):
        comp = self.objects[action_path]["components"][0]
        comp.setdefault("CallBackEvent", []).append(c)

    @staticmethod
    def _check_lead(path, step, a):
        kind = a["actionType"]
        assert kind not in SILENT, f"{path}: step {step + 1} is led by {kind}, which never reports"
        assert not (kind in ("BgLoop", "BgLoopY") and a.get("valueIntTo", 0) < 0), f"{path}: an endless loop leads step {step + 1}"
        if kind in ONCE_PER_TARGET:
            assert len(a["goTarget"]) == 1, f"{path}: step {step + 1} is led by a {kind} of several targets"

    # Stages.
    def stage(self, number, intro, items):
        """Stage `number` (from 1, in order): its intro's steps and its items as (picture, clip name)
        in button order; the item clips are made with `clip` at "Stage<number>/<clip name>"."""
        path = f"Stage{number}"
        assert number == len(self.stages) + 1, f"{path} comes out of order"
        self.stages.append(path)
        self.add(path, [{"type": "StageController", "id": number - 1,
                         "lstChooseItem": [{"clipControl": ref(f"{path}/{c}"), "spriteItem": p} for p, c in items],
                         "stageIntroClip": ref(path + "/Intro"),
                         "eventStartClip": [call(path, "StageController", "StartIntroClip")]}])
        self.clip(path + "/Intro", "StageIntro", intro)
        return path

    def intro(self, steps):
        self.controller["eventStartCallStage"] = [call("Intro", "ClipController", "OnPlayClip")]
        return self.clip("Intro", "LevelIntro", steps)

    def story(self, intro_steps, action_steps, intro_again_steps):
        """A level that opens with a story: its intro, its action (which leads into the first
        stage), and the level intro that plays instead once the story has been watched."""
        self.group("Story")
        self.objects["Story"]["components"] = [{
            "type": "StoryStageController",
            "storyStartEvent": [call("Story/Intro", "ClipController", "OnPlayClip")],
            "levelStartEvent": [call("Intro", "ClipController", "OnPlayClip")]}]
        self.clip("Story/Intro", "StoryIntro", intro_steps)
        self.clip("Story/Action", "StoryAction", action_steps,
                  then=[call("Stage1", "StageController", "OnStartStage")])
        self.clip("Intro", "LevelIntro", intro_again_steps)
        self.controller["storyActionClip"] = "@Story/Action"
        self.controller["eventStartCallStage"] = [call("Story", "StoryStageController", "OnStartStage")]

    def write(self):
        chars = {"type": "KeloCharacterController", "lstAnimation": self.animated}
        if self.lupins:
            chars["lupins"] = self.lupins
        # After the camera, before the scenery: the order levels 1 and 2 keep.
        self.root["children"].insert(1, {"name": "Characters", "components": [chars]})
        save(f"LevelNormal/{self.name}.json", compact_json(self.root) + "\n")
