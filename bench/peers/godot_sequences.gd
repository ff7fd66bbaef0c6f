# The looping three-step sequence workload in Godot 3's Tween node, as the main loop of
# `godot3 -s godot_sequences.gd --objects=N --frames=F --rounds=R`.
# Each object is a Node2D with its own Tween: position x up by 1, then position y up by 1, then scale
# to 1.5, each over the object's step time with out-quad easing, repeating without end.
# The tweens' cost of a frame is the time of frames with the tweens running less that of frames with
# them stopped, over R alternating rounds of F frames; prints the median as ms_per_frame=X.
extends SceneTree

const SETTLE_FRAMES = 3  # frames left out after each switch between running and stopped

var objects = 2000
var frames = 600
var rounds = 5

var tweens = []
var running = true
var round_index = 0
var frame_in_phase = 0
var last_ticks = 0
var phase_usec = 0
var with_ms = []
var without_ms = []


func step_time(i):
	return 0.3 + 0.05 * (i % 8)


func _initialize():
	for argument in OS.get_cmdline_args():
		var pair = argument.lstrip("-").split("=")
		if pair.size() != 2:
			continue
		if pair[0] == "objects":
			objects = int(pair[1])
		elif pair[0] == "frames":
			frames = int(pair[1])
		elif pair[0] == "rounds":
			rounds = int(pair[1])
	for i in range(objects):
		var mover = Node2D.new()
		mover.position = Vector2(i % 50, i / 50)
		root.add_child(mover)
		var tween = Tween.new()
		mover.add_child(tween)
		var d = step_time(i)
		var at = mover.position
		tween.interpolate_property(mover, "position:x", at.x, at.x + 1, d, Tween.TRANS_QUAD, Tween.EASE_OUT, 0)
		tween.interpolate_property(mover, "position:y", at.y, at.y + 1, d, Tween.TRANS_QUAD, Tween.EASE_OUT, d)
		tween.interpolate_property(mover, "scale", Vector2(1, 1), Vector2(1.5, 1.5), d, Tween.TRANS_QUAD,
			Tween.EASE_OUT, 2 * d)
		tween.repeat = true
		tween.start()
		tweens.append(tween)


func switch_phase():
	if running:
		with_ms.append(phase_usec / 1000.0 / (frames - SETTLE_FRAMES))
		for tween in tweens:
			tween.stop_all()
	else:
		without_ms.append(phase_usec / 1000.0 / (frames - SETTLE_FRAMES))
		round_index += 1
		for tween in tweens:
			tween.resume_all()
	running = not running
	frame_in_phase = 0
	phase_usec = 0


func median(values):
	var sorted = values.duplicate()
	sorted.sort()
	return sorted[sorted.size() / 2]


func _idle(_delta):
	var now = OS.get_ticks_usec()
	if frame_in_phase >= SETTLE_FRAMES:
		phase_usec += now - last_ticks
	last_ticks = now
	frame_in_phase += 1
	if frame_in_phase > frames:
		switch_phase()
	if round_index < rounds:
		return false
	var costs = []
	for r in range(rounds):
		costs.append(with_ms[r] - without_ms[r])
	print("objects=%d frames=%d rounds=%d" % [objects, frames, rounds])
	print("with_ms_per_frame=%.5f without_ms_per_frame=%.5f" % [median(with_ms), median(without_ms)])
	print("ms_per_frame=%.5f" % median(costs))
	quit()
	return false
