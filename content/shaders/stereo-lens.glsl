// Draws one eye of the stereo texture through a headset's lens. The mesh has already bent the picture against the
// lens; here each colour is taken a little further out or in from the lens centre, since a lens bends red, green and
// blue differently and would fringe the edges.
uniform sampler2D image;
uniform vec4 _SHIFT;
uniform vec4 _CONVERGE;
uniform vec4 _AberrationOffset;
uniform vec4 _Center;
in vec2 uv;
out vec4 pixel;

float Sample(vec2 at, int channel) {
  vec2 inEye = vec2(at.x - _CONVERGE.x, at.y);
  if (inEye.x < 0.0 || inEye.x > 1.0 || inEye.y < 0.0 || inEye.y > 1.0) return 0.0;
  return texture(image, inEye * vec2(0.5, 1.0) + _SHIFT.xy)[channel];
}

void main() {
  vec2 outward = uv - _Center.xy;
  float fringe = _AberrationOffset.x * 0.005;
  pixel = vec4(Sample(uv + outward * fringe, 0), Sample(uv, 1), Sample(uv - outward * fringe, 2), 1.0);
}
