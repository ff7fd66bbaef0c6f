"""Clips told as steps on the kit's timelines: "the fan pops up; then the sand buries him; then..."

A step is a list of tracks that start together; a track is one action or a list of actions that
follow one another. The step's first track sets its length: the next step starts when that track is
done. `tell` works out every action's start time and lays it on the clip's timeline, so the clip's
length follows from its steps.
"""

import json

import kit

TIMED = {"Move", "MoveBy", "Scale", "Rotation", "Fade", "Jump", "MoveCombo", "Shake", "ZoomCamera", "FadeScene",
         "Active", "Init", "KillAll", "StopAction", "ChangeSkinAnim", "SoundIsExist", "PlaySoundBg", "ReturnSoundBg"}
AT_ONCE = {"FadeSpine", "ChangeOrderLayer", "SoundRepeat", "BgLoop", "BgLoopY"}


def wait(t):
    """A pause in a track."""
    return {"wait": t}


def pop(obj, size=1, t=0.35):
    """`obj` grows out of nothing with a little overshoot: a track of three actions."""
    return [kit.scale(obj, 0, 0), kit.show(obj), kit.scale(obj, size, t, "OutBack")]


def then_start(action_obj):
    """Starts an action that lives elsewhere in the level (a loop that a KillAll ended)."""
    return {"actionType": "Active", "goTarget": [], "CallBackEvent": [kit.call(action_obj, "ActionController", "OnAction")]}


class Teller:
    """Tells a level's clips in steps; knows its skeletons, for the length of a one-shot animation."""

    def __init__(self, level):
        self.level = level
        self._lengths = {}

    def tell_whole(self, clip, steps, then=()):
        """As `tell`, but each step lasts until its longest track is done (that track moved first)."""
        return self.tell(clip, [self._longest_first(step) for step in steps], then)

    def _longest_first(self, step):
        spans = [sum(self.length(a) for a in (track if isinstance(track, list) else [track])) for track in step]
        longest = spans.index(max(spans)) if spans else 0
        return [step[longest]] + step[:longest] + step[longest + 1:]

    def tell(self, clip, steps, then=()):
        t = 0.0
        for step in steps:
            length = None
            for track in step:
                end = self._lay(clip, t, track if isinstance(track, list) else [track])
                if length is None:
                    length = end - t
            t += length
        clip.end(round(t, 3), then=then)
        return clip

    def _lay(self, clip, t, chain):
        for a in chain:
            if "wait" not in a:
                clip.at(round(t, 3), a)
            t += self.length(a)
        return t

    def length(self, a):
        if "wait" in a:
            return a["wait"]
        kind = a["actionType"]
        if kind == "Anim" and a.get("animType") == "End":
            return self._animation_length(a["animationGO"], a["nameAnim"]) / a.get("timeScaleAnim", 1)
        if kind in TIMED or kind == "Anim":
            return a.get("timeAction", 0) + a.get("timeDelay", 0)
        assert kind in AT_ONCE, f"no length known for {kind}"
        return a.get("timeDelay", 0)

    def _animation_length(self, ref, name):
        data = self._skeleton_of(self.level.root, ref)
        if (data, name) not in self._lengths:
            doc = json.loads((kit.assets / f"{data}.json").read_text())
            times = [k["time"] for timelines in doc["animations"][name].values() for part in timelines.values()
                     for keys in part.values() for k in keys]
            self._lengths[(data, name)] = max(times)
        return self._lengths[(data, name)]

    def _skeleton_of(self, obj, ref):
        if obj.ref == ref:
            return next(c["skeletonData"] for c in obj.node["components"] if c["type"] == "SceneSkeleton")
        for child in obj.children:
            found = self._skeleton_of(child, ref)
            if found:
                return found
        return None
