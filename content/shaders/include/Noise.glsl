// A number in [0, 1) for each whole cell. No sine: it is slow in software and differs between devices.
float Hash(vec2 cell) {
    vec2 spread = fract(cell * vec2(0.3183099, 0.3678794) + 0.71) * 17.0;
    return fract(spread.x * spread.y * (spread.x + spread.y));
}

// A smooth wave between -1 and 1 with a period of 1.
vec2 Wave(vec2 phase) {
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

// Soft blotches between -1 and 1, about one unit across.
float Blotches(vec2 position) {
    vec2 bend = Wave(position.yx * vec2(0.31, 0.23) + position * vec2(0.07, -0.11));
    vec2 waves = Wave(position * 0.5 + bend * 0.3);
    return waves.x * waves.y;
}
