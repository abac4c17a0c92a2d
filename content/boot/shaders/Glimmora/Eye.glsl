// Whites, irises and glints. Their light is painted, so that the eyes sparkle from every side.

uniform sampler2D _MainTex;  // = white

vec4 Shade() { return vec4(texture(_MainTex, vUv).rgb * vColor.rgb, 1.0); }
