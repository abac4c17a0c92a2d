// Two pictures blended by `_MixRatio`: the first at 0, the second at 1. The billboard cross-fades with it.
uniform sampler2D _MainTex;    // = clear
uniform sampler2D _SecondTex;  // = clear
uniform float _MixRatio;       // = 0

vec4 Shade() { return mix(texture(_MainTex, vUv), texture(_SecondTex, vUv), _MixRatio) * vColor; }
